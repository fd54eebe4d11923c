// Where the program finds itself on Windows, and what its build leaves out.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "../cli/run_cli.h"
#include "cli/program_folder.h"

namespace orvane::cli {
namespace {

// The folder comes from the module itself, not from how the program was
// started: a wrong argv[0] changes nothing.
TEST(WindowsProgramFolder, HoldsTheRunningExecutable) {
    const std::filesystem::path folder = programFolder("C:\\ailleurs\\faux.exe");
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_TRUE(std::filesystem::exists(folder / "test_windows.exe"));
}

// This build has no letter: asking for one stops before the case is
// computed, so that no results pass for a run whose letter went out.
TEST(WindowsLetter, IsRefusedAsNotInThisBuild) {
    const struct {
        std::vector<std::string_view> args;
        std::string_view err;
    } cases[] = {
        {{"--age", "38", "--lettre", "lettre.pdf"},
         "orvane-calc : « --lettre » : la lettre à la patiente n'est pas disponible dans cette "
         "version d'orvane-calc\n"},
        {{"--age", "38", "--imprimante", "bureau", "--options", "options.txt"},
         "orvane-calc : « --imprimante » : la lettre à la patiente n'est pas disponible dans "
         "cette version d'orvane-calc\n"},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = testing::runCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// A file of cases under a device's name is refused before it is opened:
// AUX.csv or COM1 would open a serial port and wait for ever.
TEST(WindowsCases, DeviceNamesAreRefusedBeforeTheyAreOpened) {
    for (const std::string_view name : {"AUX.csv", "com1", "C:\\cas\\nul.csv"}) {
        const testing::CliRun run = testing::runCli({name});
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_EQ(run.out, "") << name;
        EXPECT_EQ(run.err, "orvane-calc : impossible de lire « " + std::string(name) +
                               " » : ce n'est pas un fichier ordinaire (un tube ou un "
                               "périphérique peut ne jamais finir)\n")
            << name;
    }
}

}  // namespace
}  // namespace orvane::cli
