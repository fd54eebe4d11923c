// The letter module as orvane-calc finds it: a file that is not a whole
// shared object for this processor is refused with its reason, never
// handed to the loader, which would hang on a pipe or die of a bus error on
// a file cut short. Each case runs the whole program, in this process: a
// crash or a hang fails the test program (CTest stops it after a minute).

#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../files/file_fixture.h"
#include "cli/orvane_calc.h"
#include "run_cli.h"

namespace orvane::cli {
namespace {

using orvane::testing::contentOf;
using orvane::testing::put;
using orvane::testing::ScratchFolder;

// The module built with this tree.
const std::filesystem::path kBuiltModule = ORVANE_LETTER_MODULE;

// The program run for a letter with `programFolder` as its own folder.
testing::CliRun writeLetterFrom(const std::filesystem::path& programFolder,
                                const std::filesystem::path& pdf) {
    const std::string pdfName = pdf.string();
    return testing::runCli({"--age", "38", "--lettre", pdfName}, {}, false, programFolder);
}

std::string notLoaded(std::string_view reason) {
    return "orvane-calc : lettre non écrite : le module des lettres n'a pas pu être chargé (" +
           std::string(reason) + ")\n";
}

// `module` with the 16-bit header field at `offset` (the same in 32 and
// 64-bit headers) set to `value`, in the module's byte order, this
// processor's.
std::string withField(std::string module, std::size_t offset, std::uint16_t value) {
    std::memcpy(module.data() + offset, &value, sizeof value);
    return module;
}

// `module` with byte `index` of its identification set to `value`.
std::string withIdent(std::string module, std::size_t index, unsigned char value) {
    module[index] = static_cast<char>(value);
    return module;
}

TEST(LetterModuleFile, ThatIsNotAWholeLibraryForThisProcessorIsRefused) {
    const std::string whole = contentOf(kBuiltModule);
    ASSERT_GT(whole.size(), 4096u);
    std::uint16_t ownMachine = 0;
    std::memcpy(&ownMachine, whole.data() + offsetof(Elf64_Ehdr, e_machine), sizeof ownMachine);
    const std::uint16_t otherMachine = ownMachine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;
    const unsigned char otherByteOrder = whole[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;

    const std::string notLibrary = "ce n'est pas une bibliothèque partagée";
    const std::string otherProcessor = "bibliothèque faite pour un autre processeur";
    const std::string truncated = "le fichier est tronqué";
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string reason;
    } cases[] = {
        {"empty", [](const auto& module) { put(module, ""); }, "le fichier est vide"},
        {"a folder", [](const auto& module) { std::filesystem::create_directory(module); },
         "c'est un dossier"},
        {"a pipe with no writer",
         [](const auto& module) { ASSERT_EQ(::mkfifo(module.c_str(), 0600), 0); },
         "ce n'est pas un fichier ordinaire (un tube ou un périphérique peut ne jamais finir)"},
        {"a text", [](const auto& module) { put(module, "#!/bin/sh\n"); }, notLibrary},
        {"a program",
         [&](const auto& module) {
             put(module, withField(whole, offsetof(Elf64_Ehdr, e_type), ET_EXEC));
         },
         notLibrary},
        {"for another machine",
         [&](const auto& module) {
             put(module, withField(whole, offsetof(Elf64_Ehdr, e_machine), otherMachine));
         },
         otherProcessor},
        {"32-bit", [&](const auto& module) { put(module, withIdent(whole, EI_CLASS, ELFCLASS32)); },
         otherProcessor},
        {"other byte order",
         [&](const auto& module) { put(module, withIdent(whole, EI_DATA, otherByteOrder)); },
         otherProcessor},
        {"cut in its identification", [&](const auto& module) { put(module, whole.substr(0, 10)); },
         truncated},
        {"cut in its header", [&](const auto& module) { put(module, whole.substr(0, 40)); },
         truncated},
        {"cut in its segments",
         [&](const auto& module) { put(module, whole.substr(0, whole.size() / 2)); }, truncated},
        {"short of its last byte",
         [&](const auto& module) { put(module, whole.substr(0, whole.size() - 1)); }, truncated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const std::filesystem::path module = folder / "liborvane-letter.so";
        c.make(module);
        const testing::CliRun run = writeLetterFrom(folder.path(), folder / "lettre.pdf");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, notLoaded("« " + module.string() + " » : " + c.reason));
        EXPECT_FALSE(std::filesystem::exists(folder / "lettre.pdf"));
    }
}

// No module where it is looked for, or no folder known to look in: the
// current folder is never taken instead.
TEST(LetterModuleFile, IsLookedForOnlyInTheProgramsFolders) {
    const ScratchFolder folder;
    const testing::CliRun missing = writeLetterFrom(folder.path(), folder / "lettre.pdf");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, notLoaded("liborvane-letter.so introuvable"));

    const testing::CliRun unknown = writeLetterFrom({}, folder / "lettre.pdf");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, notLoaded("le dossier du programme est inconnu"));
    EXPECT_TRUE(folder.entries().empty());
}

}  // namespace
}  // namespace orvane::cli
