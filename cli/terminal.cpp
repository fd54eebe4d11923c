#include "cli/terminal.h"

#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
// Also declares CommandLineToArgvW (shellapi.h), which needs it first.
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace orvane::cli {

#ifdef _WIN32

namespace {

std::string utf8FromWide(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();  // the terminating NUL
    return bytes;
}

// Escape sequences show as colours only once the console is asked to
// interpret them (Windows 10 and later).
bool consoleShowsColours(HANDLE output) {
    DWORD mode = 0;
    if (!GetConsoleMode(output, &mode)) return false;
    return SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace

bool prepareStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    const bool terminal = _isatty(_fileno(stdout)) != 0;
    return terminal && std::getenv("NO_COLOR") == nullptr &&
           consoleShowsColours(GetStdHandle(STD_OUTPUT_HANDLE));
}

std::vector<std::string> programArguments(int argc, char* argv[]) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return {argv + (argc > 0 ? 1 : 0), argv + argc};
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(utf8FromWide(wide[i]));
    LocalFree(wide);
    return args;
}

#else

bool prepareStandardStreams() {
    return isatty(STDOUT_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr;
}

std::vector<std::string> programArguments(int argc, char* argv[]) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

#endif

}  // namespace orvane::cli
