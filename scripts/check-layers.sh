#!/usr/bin/env bash
# Checks the layering of the sources after a build (needs build/compile_commands.json):
# - each widget-free library compiles with no Widgets include path nor precompiled Widgets
#   headers, and includes only headers of itself and of the widget-free libraries below it;
# - the libraries on Qt Widgets form one chain (platform, printrun, dialer, then the forms):
#   each includes headers of itself, of the libraries below it in the chain and of the
#   widget-free libraries, never of a library above it; the platform includes no subsystem;
# - each of them is compiled into its own library, from its own folder;
# - no quoted include reaches out of the including file's folder by a relative path.
# The build is the first guard: a library's include folder holds only its own headers, so it
# finds those of the libraries it links and no others.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "${1:-build}" <<'PY'
import json, os, re, sys

build = sys.argv[1]
root = os.getcwd()
# Each widget-free library and the folders whose headers it may include.
allowed = {
    "core": {"core"},
    "catalogue_core": {"core", "catalogue"},
    "customers_core": {"core", "customers"},
    "scheduling_core": {"core", "catalogue", "customers", "scheduling"},
    "printing_core": {"core", "state", "printing"},
    "invoicing_core": {"core", "state", "catalogue", "customers", "scheduling", "printing", "invoicing"},
    "state": {"core", "catalogue", "customers", "state"},
}
database = os.path.join(build, "compile_commands.json")
commands = json.load(open(database)) if os.path.exists(database) else []
# The target a source is compiled into, from the object it makes ("-o CMakeFiles/core.dir/..."):
# the command names other targets' folders too (the precompiled header it takes).
library = re.compile(r"CMakeFiles/([A-Za-z_]+)\.dir/")
output = re.compile(r"\s-o\s+(\S+)")

def target_of_command(c):
    m = library.search(c.get("output") or (output.search(c["command"]) or [None, ""])[1])
    return m.group(1) if m else None

# The sources the build generates for the libraries (moc) are there only once it has run.
checked = set(allowed) | {"platform", "printrun", "dialer", "setup_forms"} | {
    f"{sub}_forms" for sub in ("catalogue", "customers", "scheduling", "printing", "invoicing")}
if not commands or any(not os.path.exists(c["file"]) for c in commands if target_of_command(c) in checked):
    print(f"{build} is not built: build first (cmake --build {build}), then check the layers")
    sys.exit(1)
lib_of = {}  # source -> library
target_of = {}  # source -> the target it is compiled into
for c in commands:
    target = target_of_command(c)
    if target:
        target_of[os.path.relpath(c["file"], root)] = target
    if target in allowed:
        lib_of[os.path.relpath(c["file"], root)] = target
        if "QtWidgets" in c["command"] or "QtPrintSupport" in c["command"]:
            print(f"{c['file']}: compiled with a Widgets include path")
            sys.exit(1)
        # Nor does it take the precompiled Qt headers of a library on Widgets.
        for pch in re.findall(r"CMakeFiles/([A-Za-z_]+)\.dir/cmake_pch", c["command"]):
            if pch not in allowed:
                print(f"{c['file']}: compiled with the precompiled headers of {pch}")
                sys.exit(1)
widget_free = {os.path.splitext(s)[0] + ".h" for s in lib_of}
faults = []
include = re.compile(r'^\s*#\s*include\s+["<]([^">]+)[">]', re.M)

def check(path, lib):
    for inc in include.findall(open(path, encoding="utf-8").read()):
        if inc.startswith(("QtWidgets", "QtPrintSupport", "QtSerialPort")) or re.match(
                r"Q(Widget|Dialog|MainWindow|Label|LineEdit|PushButton|ComboBox|Printer|Application)\b", inc):
            faults.append(f"{path}: includes {inc}")
        folder = inc.split("/")[0] if "/" in inc else None
        if folder is None or not os.path.exists(os.path.join("src", inc)):
            continue
        if folder not in allowed[lib]:
            faults.append(f"{path}: includes {inc}, above its library {lib}")
        elif os.path.join("src", inc) not in widget_free and os.path.exists(
                os.path.join("src", os.path.splitext(inc)[0] + ".cpp")):
            faults.append(f"{path}: includes {inc}, which is not widget-free")

# Each subsystem folder holds its widget-free library; its forms code stands apart in forms/.
for sub in ("catalogue", "customers", "scheduling", "printing", "invoicing"):
    for name in sorted(os.listdir(os.path.join("src", sub))):
        path = os.path.join("src", sub, name)
        if name.endswith(".cpp") and path not in lib_of:
            faults.append(f"{path}: not in the widget-free library; forms code belongs in src/{sub}/forms/")
for src in lib_of:
    if "/forms/" in src:
        faults.append(f"{src}: forms code compiled into a widget-free library")

# The libraries on Qt Widgets, from the bottom up, each with its folder.
chain = [
    ("platform", "src/platform"),
    ("printrun", "src/printrun"),
    ("dialer", "src/dialer"),
    ("catalogue_forms", "src/catalogue/forms"),
    ("invoicing_forms", "src/invoicing/forms"),
    ("scheduling_forms", "src/scheduling/forms"),
    ("printing_forms", "src/printing/forms"),
    ("customers_forms", "src/customers/forms"),
    ("setup_forms", "src/setup"),
]
home = {folder: target for target, folder in chain}
for folder, target in home.items():
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".cpp") and target_of.get(path) != target:
            faults.append(f"{path}: compiled into {target_of.get(path, 'no library')}, not {target}")

for src, lib in lib_of.items():
    check(src, lib)
    header = os.path.splitext(src)[0] + ".h"
    if os.path.exists(header):
        check(header, lib)

# Along the chain: a header's library is the one whose folder holds it.
rank = {target: k for k, (target, _) in enumerate(chain)}
for level, (target, folder) in enumerate(chain):
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not name.endswith((".h", ".cpp")):
            continue
        for inc in include.findall(open(path, encoding="utf-8").read()):
            if not os.path.exists(os.path.join("src", inc)):
                continue
            owner = home.get(os.path.dirname(os.path.join("src", inc)))
            if owner is not None and rank[owner] > level:
                faults.append(f"{path}: includes {inc} of {owner}, above its library {target}")
            # The platform owns the data folder's state and knows no subsystem.
            if target == "platform" and inc.split("/")[0] not in ("platform", "core", "state"):
                faults.append(f"{path}: includes {inc}; the platform knows no subsystem")

# A quoted include is looked for beside the including file first: one that is found there in
# another folder ("../../setup/frmSetup.h", "forms/frmX.h") would reach past the include folders
# the build gives each library, so only a header of the same folder is included that way.
for folder, _, names in os.walk("src"):
    for name in sorted(names):
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.join(folder, name)
        for inc in re.findall(r'^\s*#\s*include\s+"([^"]+)"', open(path, encoding="utf-8").read(), re.M):
            beside = os.path.normpath(os.path.join(folder, inc))
            # (From src/ itself, beside it is the path under src/.)
            if ".." in inc.split("/") or (folder != "src" and os.path.exists(beside) and
                                          os.path.dirname(beside) != folder):
                faults.append(f"{path}: includes {inc} relative to its own folder; include it by its path under src/")

for f in faults:
    print(f)
sys.exit(1 if faults else 0)
PY
