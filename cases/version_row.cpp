#include "cases/version_row.h"

#include <array>

namespace orvane::cases {

namespace {

// Each input box in the order of its column.
constexpr std::array<TextBoxId, kTextBoxCount> kBoxColumns{
    TextBoxId::BirthDate,       TextBoxId::MaternalAge,        TextBoxId::ExamDate,
    TextBoxId::CrownRumpLength, TextBoxId::NuchalTranslucency, TextBoxId::SerumRisk,
};

std::int64_t bits(const auto& flags) {
    std::int64_t value = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) value |= std::int64_t{1} << i;
    }
    return value;
}

}  // namespace

// The exam day sits after the exam box; the results follow the
// practitioner in kResultLabels' order, then their flags, then the details
// in kDetailLabels' order.
const std::string_view kVersionColumns =
    "saved_at, program_version, birth_date_box, maternal_age, exam_date, exam_day, "
    "crown_rump_length, nuchal_translucency, serum_risk, history, markers, "
    "practitioner_civility, practitioner_first_name, practitioner_name, "
    "age_risk_at_ga, age_risk_at_term, nuchal_risk_at_ga, nuchal_risk_at_term, "
    "serum_risk_at_15_18, serum_risk_at_term, integrated_risk_at_15_18, "
    "integrated_risk_at_term, risk_after_scan, high_risks, gestational_age, nuchal_median, "
    "nuchal_mom, relative_risk, likelihood_ratio, markers_coefficient";

int versionColumnCount() {
    return 2 + kTextBoxCount + 1 + 2 + 3 + kResultLabelCount + 1 +
           static_cast<int>(kDetailLabels.size());
}

void bindVersion(Statement& statement, int first, const CaseRecord& record,
                 std::string_view examDay) {
    int next = first;
    const auto put = [&](const auto& value) { statement.bind(next++, value); };
    put(std::string_view(record.savedAt));
    put(std::string_view(record.programVersion));
    for (const TextBoxId box : kBoxColumns) {
        put(std::string_view(record.box(box)));
        if (box == TextBoxId::ExamDate) put(examDay);
    }
    put(std::int64_t{record.history ? 1 : 0});
    put(bits(record.markers));
    put(std::string_view(record.practitionerCivility));
    put(std::string_view(record.practitionerFirstName));
    put(std::string_view(record.practitionerName));
    std::array<bool, kResultLabelCount> high{};
    for (std::size_t i = 0; i < record.results.size(); ++i) {
        put(std::string_view(record.results[i].caption));
        high[i] = record.results[i].high;
    }
    put(bits(high));
    for (const std::string& detail : record.details) put(std::string_view(detail));
}

void readVersion(const Statement& statement, int first, CaseRecord& record) {
    int next = first;
    record.savedAt = statement.text(next++);
    record.programVersion = statement.text(next++);
    for (const TextBoxId box : kBoxColumns) {
        record.box(box) = statement.text(next++);
        if (box == TextBoxId::ExamDate) ++next;  // the exam day, derived
    }
    record.history = statement.integer(next++) != 0;
    const std::int64_t markers = statement.integer(next++);
    for (std::size_t i = 0; i < record.markers.size(); ++i) {
        record.markers[i] = ((markers >> i) & 1) != 0;
    }
    record.practitionerCivility = statement.text(next++);
    record.practitionerFirstName = statement.text(next++);
    record.practitionerName = statement.text(next++);
    for (ShownResult& result : record.results) result.caption = statement.text(next++);
    const std::int64_t high = statement.integer(next++);
    for (std::size_t i = 0; i < record.results.size(); ++i) {
        record.results[i].high = ((high >> i) & 1) != 0;
    }
    for (std::string& detail : record.details) detail = statement.text(next++);
}

}  // namespace orvane::cases
