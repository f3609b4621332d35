// A modem for the tests, on stdin/stdout (put behind a pseudo-terminal by socat).
// Logs every byte it receives to <log>.
//   fake_modem <log> modem [ok|split|busy|nocarrier|silent]  echoes, answers "OK" to
//       every command; the dial command gets the reply named (default ok, "split" sends
//       "OK" in two pieces)
//   fake_modem <log> one       answers the first input with a single character
//   fake_modem <log> silent    never answers
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
void send(const std::string& s) {
    if (!s.empty()) (void)!write(1, s.data(), s.size());
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    FILE* log = std::fopen(argv[1], "ab");
    if (!log) return 2;
    const std::string mode = argv[2];
    const std::string dial = argc > 3 ? argv[3] : "ok";
    std::string line;
    bool answered = false;
    char buf[256];
    for (;;) {
        const ssize_t n = read(0, buf, sizeof buf);
        if (n <= 0) break;
        std::fwrite(buf, 1, size_t(n), log);
        std::fflush(log);
        if (mode == "silent") continue;
        if (mode == "one") {
            if (!answered) send("x");
            answered = true;
            continue;
        }
        send(std::string(buf, size_t(n))); // the echo
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] != '\r') {
                line += buf[i];
                continue;
            }
            if (line.rfind("ATDT", 0) == 0) {
                if (dial == "ok")
                    send("\r\nOK\r\n");
                else if (dial == "split") {
                    send("\r\nO");
                    usleep(50000);
                    send("K\r\n");
                } else if (dial == "busy")
                    send("\r\nBUSY\r\n");
                else if (dial == "nocarrier")
                    send("\r\nNO CARRIER\r\n");
            } else if (line.rfind("AT", 0) == 0) {
                send("\r\nOK\r\n");
            }
            line.clear();
        }
    }
    std::fclose(log);
    return 0;
}
