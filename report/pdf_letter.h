#pragma once

#include <filesystem>
#include <string>

#include "report/print_letter.h"

namespace orvane {

// Composes the letter for `patientName` and writes it, one A4 page, as a PDF
// file: the same composition and the same printer as the window's print
// command, with the file in place of the printer dialog. A letter abandoned
// while composing writes no file. Needs a QGuiApplication (fonts).
PrintResult writeLetterPdf(const LetterInputs& inputs, const PractitionerSettings& settings,
                           const std::string& patientName, const std::filesystem::path& file);

}  // namespace orvane
