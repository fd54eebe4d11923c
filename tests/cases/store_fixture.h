#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cases/case_store.h"
#include "cases/record_from_form.h"
#include "tests/files/file_fixture.h"
#include "tests/form_fixture.h"

namespace orvane::testing {

// The inputs of one case as a practitioner types them.
struct TypedCase {
    std::string name = "LÉVÊQUE Anaïs";
    std::string birthDate{};
    std::string examDate = "12/12/2026";
    std::string age = "38";
    std::string lcc = "60";
    std::string nt = "1,5";
    std::string serum{};
    bool history = false;
    int marker = -1;  // a position to check after "Calcule", or none
};

inline PractitionerSettings practitioner() {
    PractitionerSettings settings;
    settings.Civilite = "Docteur";
    settings.Prenom = "Élise";
    settings.Nom = "MARTIN";
    return settings;
}

// The record the window's save makes of `typed`, computed on a fresh window.
inline cases::CaseRecord recordOf(const TypedCase& typed) {
    RecordingSink sink;
    CalculatorForm form(Locale::french(), sink, testToday);
    form.setText(TextBoxId::ExamDate, typed.examDate);
    if (!typed.birthDate.empty()) form.setText(TextBoxId::BirthDate, typed.birthDate);
    form.setText(TextBoxId::MaternalAge, typed.age);
    form.setHistoryBox(typed.history ? 1 : 0);
    form.setText(TextBoxId::CrownRumpLength, typed.lcc);
    form.setText(TextBoxId::NuchalTranslucency, typed.nt);
    form.setText(TextBoxId::SerumRisk, typed.serum);
    form.calculate();
    if (typed.marker >= 0) form.checkMarker(typed.marker, true);
    return cases::recordOfForm(form, typed.name, practitioner(), "2026-12-12T09:00:00Z");
}

// A database in a fresh folder, opened (and made) at the start of the test.
class StoreTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::filesystem::path file = folder / "dossiers.sqlite";

    std::unique_ptr<cases::CaseStore> openStore(const cases::StoreOptions& options = {}) {
        cases::CaseStore::Opened opened = cases::CaseStore::open(file, options);
        EXPECT_FALSE(opened.failure) << cases::failureText(opened.failure, file);
        return std::move(opened.store);
    }

    cases::SaveResult save(cases::CaseStore& store, const TypedCase& typed,
                           cases::CaseChoice choice = cases::CaseChoice::newCase()) {
        cases::SaveResult result = store.save(recordOf(typed), choice);
        EXPECT_FALSE(result.failure) << cases::failureText(result.failure, file);
        return result;
    }
};

}  // namespace orvane::testing
