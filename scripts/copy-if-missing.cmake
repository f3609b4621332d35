# cmake -DFROM=<file> -DTO=<file> -P copy-if-missing.cmake
# Copies FROM to TO when nothing of that name is there yet; a file the user changed stays.
if(NOT EXISTS "${TO}")
  file(COPY_FILE "${FROM}" "${TO}")
endif()
