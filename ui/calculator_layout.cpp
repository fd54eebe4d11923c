// The controls of the calculator window, placed as designed in twips.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QSvgWidget>
#include <QToolButton>
#include <optional>
#include <string_view>
#include <utility>

#include "texts/accessible_texts.h"
#include "texts/calculator_notes.h"
#include "texts/captions.h"
#include "texts/marker_texts.h"
#include "ui/accessible_label.h"
#include "ui/calculator_window.h"
#include "ui/focus_scroll_bar.h"
#include "ui/frame_box.h"
#include "ui/marker_list.h"
#include "ui/widget_style.h"
#include "ui/window_controls.h"

namespace orvane::ui {

namespace {

constexpr Rgb kValueBlue{0, 0, 192};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kRed{255, 0, 0};

// Block frames carry bold dark-red captions, result frames bold navy ones.
constexpr Rgb kBlockCaption{192, 0, 0};

// The captions are written afterwards, by LIBELLES_PRINCIPAL and render().
template <typename Label = QLabel>
Label* makeLabel(QWidget* parent, std::string_view name, const QRect& geometry, bool bold = false,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    return placeLabel<Label>(parent, name, geometry, windowFont(8.25, bold), alignment);
}

QGroupBox* makeFrame(QWidget* parent, std::string_view name, const QRect& geometry,
                     std::optional<Rgb> boldCaption = std::nullopt) {
    auto* frame = place(new FrameBox(parent), name, geometry);
    frame->setFont(windowFont(8.25, boldCaption.has_value()));
    if (boldCaption) frame->setTitleColour(toQColor(*boldCaption));
    return frame;
}

QLineEdit* makeTextBox(QWidget* parent, std::string_view name, const QRect& geometry,
                       bool bold = false, bool centred = false) {
    auto* box = place(new QLineEdit(parent), name, geometry);
    box->setFont(windowFont(8.25, bold));
    if (centred) box->setAlignment(Qt::AlignCenter);
    return box;
}

QScrollBar* makeScrollBar(QWidget* parent, std::string_view name, const QRect& geometry,
                          const ScrollBarState& state) {
    auto* bar = place(new FocusScrollBar(Qt::Horizontal, parent), name, geometry);
    bar->setRange(state.minimum, state.maximum);
    bar->setValue(state.value);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setKeyboardPageStep(state.keyboardPage);
    // The box is written when the thumb is released, not while it is dragged.
    bar->setTracking(false);
    return bar;
}

QWidget* makePicture(QWidget* parent, std::string_view name, const QRect& geometry,
                     const char* resource) {
    return place(new QSvgWidget(QString::fromLatin1(resource), parent), name, geometry);
}

// A result tells a screen reader which risk it is and whether it is high.
AccessibleLabel* makeResultLabel(QWidget* parent, std::string_view name, const QRect& geometry,
                                 double pointSize = 8.25) {
    auto* label = makeLabel<AccessibleLabel>(parent, name, geometry, true, Qt::AlignCenter);
    label->setFont(windowFont(pointSize, true));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    setColours(label, kNormalBack, kNormalFore);
    return label;
}

template <typename Label = QLabel>
Label* makeValueLabel(QWidget* parent, std::string_view name, const QRect& geometry, Rgb fore,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = makeLabel<Label>(parent, name, geometry, true, alignment);
    setColours(label, kWindowGrey, fore);
    return label;
}

QToolButton* makeButton(QWidget* parent, std::string_view name, const QRect& geometry,
                        const char* icon, bool bold = false) {
    auto* button = place(new QToolButton(parent), name, geometry);
    button->setFont(windowFont(8.25, bold));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(24, 24));  // leaves room for a two-line caption
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// The name of a control that takes a caption at load: the table of the
// captions names it.
std::string_view nameOf(texts::CalculatorCaption control) {
    return texts::calculatorControlName(control);
}

}  // namespace

void CalculatorWindow::buildLayout() {
    using C = texts::CalculatorCaption;
    setObjectName(toQString(nameOf(C::Window)));
    setWindowIcon(QIcon(QStringLiteral(":/icons/orvane.svg")));
    setFont(windowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(kWindowGrey));
    palette.setColor(QPalette::Button, toQColor(kWindowGrey));
    setPalette(palette);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form12Client"));
    client->setFixedSize(fromTwips(9870), fromTwips(6570));
    setCentralWidget(client);

    buildPatientRow(client);
    buildRiskBlocks(client);
    buildMarkerBlock(client);
    buildMenus();
    // The window keeps its designed size: the client area below the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CalculatorWindow::buildPatientRow(QWidget* client) {
    using C = texts::CalculatorCaption;
    using T = TextBoxId;
    makeLabel(client, nameOf(C::BirthDate), twipsRect(120, 240, 1815, 255), true);
    textBoxes_[slot(T::BirthDate)] =
        makeTextBox(client, controlName(T::BirthDate), twipsRect(1800, 240, 1095, 285));
    makeLabel(client, nameOf(C::MotherAge), twipsRect(3120, 240, 615, 255));
    textBoxes_[slot(T::MaternalAge)] = makeTextBox(client, controlName(T::MaternalAge),
                                                   twipsRect(3840, 240, 495, 285), true, true);
    scrollBars_[slot(ScrollBarId::MaternalAge)] =
        makeScrollBar(client, controlName(ScrollBarId::MaternalAge), twipsRect(4320, 240, 495, 285),
                      form_.scrollBar(ScrollBarId::MaternalAge));
    makeLabel(client, nameOf(C::Today), twipsRect(5040, 240, 1335, 255), true);
    textBoxes_[slot(T::ExamDate)] =
        makeTextBox(client, controlName(T::ExamDate), twipsRect(6480, 240, 1095, 285));
    historyBox_ =
        place(new QCheckBox(client), nameOf(C::HistoryBox), twipsRect(8040, 240, 1575, 375));
    historyBox_->setFont(windowFont(8.25, true));
}

void CalculatorWindow::buildRiskBlocks(QWidget* client) {
    using C = texts::CalculatorCaption;
    QGroupBox* riskBlocks = makeFrame(client, "Frame16", twipsRect(70, 720, 9735, 4215));
    buildAgeBlock(
        makeFrame(riskBlocks, nameOf(C::AgeBlock), twipsRect(120, 240, 3855, 975), kBlockCaption));
    buildSerumBlock(makeFrame(riskBlocks, nameOf(C::SerumBlock), twipsRect(120, 1200, 3855, 1815),
                              kBlockCaption));
    buildNuchalBlock(makeFrame(riskBlocks, nameOf(C::NuchalBlock), twipsRect(4080, 240, 5535, 2775),
                               kBlockCaption));
    buildIntegratedBlock(makeFrame(riskBlocks, nameOf(C::IntegratedBlock),
                                   twipsRect(120, 3120, 7095, 975), kBlockCaption));
    calculateButton_ = makeButton(riskBlocks, nameOf(C::CalculateButton),
                                  twipsRect(7320, 3240, 1215, 855), ":/icons/calcule.svg", true);
    newPatientButton_ =
        makeButton(riskBlocks, nameOf(C::NewPatientButton), twipsRect(8640, 3240, 975, 855),
                   ":/icons/nouvelle_patiente.svg");
}

void CalculatorWindow::addResultFrame(QGroupBox* block, FrameId frame, const QRect& frameGeometry,
                                      LabelId label, const QRect& labelGeometry, double pointSize) {
    QGroupBox* box = frames_[slot(frame)] =
        makeFrame(block, controlName(frame), frameGeometry, kNavy);
    labels_[slot(label)] = makeResultLabel(box, controlName(label), labelGeometry, pointSize);
    resultFrames_[slot(label)] = frame;
}

void CalculatorWindow::buildAgeBlock(QGroupBox* block) {
    addResultFrame(block, FrameId::AgeRiskAtGestationalAge, twipsRect(120, 240, 1935, 615),
                   LabelId::AgeRiskAtGestationalAge, twipsRect(240, 240, 1095, 285));
    addResultFrame(block, FrameId::AgeRiskAtTerm, twipsRect(2160, 240, 1575, 615),
                   LabelId::AgeRiskAtTerm, twipsRect(240, 240, 1095, 285));
    pictures_[slot(PictureId::AgePlaceholder)] =
        makePicture(block, controlName(PictureId::AgePlaceholder), twipsRect(2400, 165, 1335, 750),
                    ":/pictures/age.svg");
}

void CalculatorWindow::buildSerumBlock(QGroupBox* block) {
    using C = texts::CalculatorCaption;
    makeLabel(block, nameOf(C::GivenSerumRisk), twipsRect(720, 240, 2295, 255), true);
    QLabel* serumPrefix = makeLabel(block, "Label4", twipsRect(720, 480, 1215, 330));
    serumPrefix->setFont(windowFont(9.75));
    serumPrefix->setFrameStyle(QFrame::Box | QFrame::Plain);
    serumPrefix->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    serumPrefix->setIndent(2);
    setColours(serumPrefix, kWhite, kBlack);
    serumPrefix->setText(toQString(texts::kRiskPrefix));
    // The serum box lies over the right part of "1/": the entry reads 1/N.
    QLineEdit* serum =
        makeTextBox(block, controlName(TextBoxId::SerumRisk), twipsRect(960, 510, 975, 250));
    serum->setFont(windowFont(9.75));
    serum->setFrame(false);
    textBoxes_[slot(TextBoxId::SerumRisk)] = serum;
    scrollBars_[slot(ScrollBarId::SerumRisk)] =
        makeScrollBar(block, controlName(ScrollBarId::SerumRisk), twipsRect(1920, 480, 1095, 330),
                      form_.scrollBar(ScrollBarId::SerumRisk));
    addResultFrame(block, FrameId::SerumRiskAt15To18Weeks, twipsRect(240, 960, 1935, 615),
                   LabelId::SerumRiskAt15To18Weeks, twipsRect(240, 240, 1095, 285));
    addResultFrame(block, FrameId::SerumRiskAtTerm, twipsRect(2160, 960, 1575, 615),
                   LabelId::SerumRiskAtTerm, twipsRect(240, 240, 1095, 285));
    pictures_[slot(PictureId::SerumPlaceholder)] =
        makePicture(block, controlName(PictureId::SerumPlaceholder),
                    twipsRect(1320, 870, 1335, 855), ":/pictures/sero.svg");
}

void CalculatorWindow::buildNuchalBlock(QGroupBox* block) {
    using C = texts::CalculatorCaption;
    makeLabel(block, nameOf(C::Lcc), twipsRect(120, 360, 495, 255), true);
    textBoxes_[slot(TextBoxId::CrownRumpLength)] = makeTextBox(
        block, controlName(TextBoxId::CrownRumpLength), twipsRect(600, 360, 495, 285), false, true);
    scrollBars_[slot(ScrollBarId::CrownRumpLength)] = makeScrollBar(
        block, controlName(ScrollBarId::CrownRumpLength), twipsRect(1080, 360, 495, 255),
        form_.scrollBar(ScrollBarId::CrownRumpLength));
    makeLabel(block, nameOf(C::Nuchal), twipsRect(1800, 360, 1215, 255), true);
    textBoxes_[slot(TextBoxId::NuchalTranslucency)] =
        makeTextBox(block, controlName(TextBoxId::NuchalTranslucency),
                    twipsRect(3000, 360, 495, 285), false, true);
    scrollBars_[slot(ScrollBarId::NuchalTranslucency)] = makeScrollBar(
        block, controlName(ScrollBarId::NuchalTranslucency), twipsRect(3480, 360, 495, 255),
        form_.scrollBar(ScrollBarId::NuchalTranslucency));
    // No label stands beside the gestational age: it is named for a screen reader.
    auto* gestationalAge = makeValueLabel<AccessibleLabel>(
        block, controlName(LabelId::GestationalAge), twipsRect(4320, 360, 975, 285), kNavy,
        Qt::AlignHCenter | Qt::AlignTop);
    gestationalAge->setAccessibleName(toQString(texts::kGestationalAgeName));
    labels_[slot(LabelId::GestationalAge)] = gestationalAge;

    QGroupBox* nuchalDetails = frames_[slot(FrameId::NuchalDetails)] =
        makeFrame(block, controlName(FrameId::NuchalDetails), twipsRect(120, 840, 3495, 1815));
    makeLabel(nuchalDetails, nameOf(C::NuchalMedian), twipsRect(120, 240, 2055, 255));
    labels_[slot(LabelId::NuchalMedian)] =
        makeValueLabel(nuchalDetails, controlName(LabelId::NuchalMedian),
                       twipsRect(2400, 315, 975, 285), kValueBlue);
    QLabel* expectedNuchal =
        makeLabel(nuchalDetails, nameOf(C::ExpectedNuchal), twipsRect(120, 460, 2055, 255), false,
                  Qt::AlignHCenter | Qt::AlignTop);
    QPalette red = expectedNuchal->palette();
    red.setColor(QPalette::WindowText, toQColor(kRed));
    expectedNuchal->setPalette(red);
    makeLabel(nuchalDetails, nameOf(C::MultipleOfMedian), twipsRect(120, 720, 2175, 255));
    labels_[slot(LabelId::NuchalMultipleOfMedian)] =
        makeValueLabel(nuchalDetails, controlName(LabelId::NuchalMultipleOfMedian),
                       twipsRect(2400, 720, 975, 285), kValueBlue);
    makeLabel(nuchalDetails, nameOf(C::RelativeRisk), twipsRect(120, 1080, 1335, 255));
    labels_[slot(LabelId::RelativeRisk)] =
        makeValueLabel(nuchalDetails, controlName(LabelId::RelativeRisk),
                       twipsRect(2400, 1080, 975, 285), kValueBlue);
    makeLabel(nuchalDetails, nameOf(C::LikelihoodRatio), twipsRect(120, 1440, 2055, 255));
    labels_[slot(LabelId::LikelihoodRatio)] =
        makeValueLabel(nuchalDetails, controlName(LabelId::LikelihoodRatio),
                       twipsRect(2400, 1440, 975, 285), kValueBlue);

    addResultFrame(block, FrameId::NuchalRiskAtGestationalAge, twipsRect(3720, 840, 1695, 735),
                   LabelId::NuchalRiskAtGestationalAge, twipsRect(120, 300, 1095, 285));
    addResultFrame(block, FrameId::NuchalRiskAtTerm, twipsRect(3720, 1920, 1695, 735),
                   LabelId::NuchalRiskAtTerm, twipsRect(120, 300, 1095, 285));
    pictures_[slot(PictureId::NuchalPlaceholder)] =
        makePicture(block, controlName(PictureId::NuchalPlaceholder),
                    twipsRect(1560, 840, 2295, 1575), ":/pictures/nuchal.svg");
}

void CalculatorWindow::buildIntegratedBlock(QGroupBox* block) {
    addResultFrame(block, FrameId::IntegratedRiskAt15To18Weeks, twipsRect(120, 240, 3375, 615),
                   LabelId::IntegratedRiskAt15To18Weeks, twipsRect(1440, 240, 1095, 285), 9.75);
    addResultFrame(block, FrameId::IntegratedRiskAtTerm, twipsRect(4080, 240, 2295, 615),
                   LabelId::IntegratedRiskAtTerm, twipsRect(720, 240, 1095, 285), 9.75);
    pictures_[slot(PictureId::IntegratedPlaceholder)] =
        makePicture(block, controlName(PictureId::IntegratedPlaceholder),
                    twipsRect(1440, 360, 4815, 495), ":/pictures/integrated.svg");
}

void CalculatorWindow::buildMarkerBlock(QWidget* client) {
    using C = texts::CalculatorCaption;
    QGroupBox* markerBlock = makeFrame(client, nameOf(C::MorphologyScanBlock),
                                       twipsRect(70, 5040, 7575, 1455), kBlockCaption);
    markerList_ = place(new MarkerList(markerBlock), "List1", twipsRect(120, 240, 3135, 960));
    markerList_->setFont(windowFont());
    markerList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // LISTE_SIGNES_ECHO: the eight markers, each at its position, unchecked.
    for (const texts::MarkerTexts& marker : texts::kMarkerTexts) {
        auto* item = new QListWidgetItem(toQString(marker.listText), markerList_);
        // Two names are wider than the list: the whole name shows on hover.
        item->setToolTip(item->text());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    labels_[slot(LabelId::MarkersCoefficient)] = makeValueLabel(
        markerBlock, controlName(LabelId::MarkersCoefficient), twipsRect(120, 1200, 3015, 225),
        kValueBlue, Qt::AlignHCenter | Qt::AlignTop);
    QLabel* signes =
        makeLabel(markerBlock, controlName(LabelId::MarkerExplanation),
                  twipsRect(3480, 240, 3975, 615), false, Qt::AlignHCenter | Qt::AlignTop);
    signes->setWordWrap(true);  // an explanation runs over two or three lines
    labels_[slot(LabelId::MarkerExplanation)] = signes;
    pictures_[slot(PictureId::MarkersPlaceholder)] =
        makePicture(markerBlock, controlName(PictureId::MarkersPlaceholder),
                    twipsRect(4920, 240, 1095, 615), ":/pictures/morpho.svg");
    QGroupBox* riskAfterScan = frames_[slot(FrameId::RiskAfterMorphologyScan)] =
        makeFrame(markerBlock, controlName(FrameId::RiskAfterMorphologyScan),
                  twipsRect(3480, 870, 3975, 495), Rgb{});
    makeLabel(riskAfterScan, nameOf(C::RiskAfterMorphologyScan), twipsRect(120, 200, 1695, 255),
              false, Qt::AlignHCenter | Qt::AlignTop);
    labels_[slot(LabelId::RiskAfterMorphologyScan)] =
        makeResultLabel(riskAfterScan, controlName(LabelId::RiskAfterMorphologyScan),
                        twipsRect(2400, 165, 1455, 285), 9.75);
    resultFrames_[slot(LabelId::RiskAfterMorphologyScan)] = FrameId::RiskAfterMorphologyScan;

    QLabel* global = makeLabel(client, controlName(LabelId::RoundedRiskAfterMorphologyScan),
                               twipsRect(7800, 5160, 855, 255));
    labels_[slot(LabelId::RoundedRiskAfterMorphologyScan)] = global;
    programIcon_ =
        makePicture(client, "Image1", twipsRect(8640, 5040, 480, 480), ":/icons/orvane.svg");
    // Under "Calcule", in the place of the icon, while the results shown no
    // longer belong to the inputs. Its words say it, not a colour; a screen
    // reader announces it as it appears.
    auto* outdated = place(new AccessibleLabel(client, QAccessible::Notification),
                           "LblDonneesModifiees", twipsRect(7750, 4965, 2055, 630));
    outdated->setFont(windowFont(8.25, true));
    outdated->setAlignment(Qt::AlignCenter);
    outdated->setTextFormat(Qt::PlainText);
    outdated->setWordWrap(true);
    outdated->setFrameStyle(QFrame::Box | QFrame::Plain);
    setColours(outdated, kWhite, kNavy);
    outdated->setText(toQString(texts::kOutdatedResultsNote));
    outdated->setVisible(false);
    outdatedNote_ = outdated;
    quitButton_ = makeButton(client, nameOf(C::QuitButton), twipsRect(7750, 5640, 2055, 855),
                             ":/icons/quitter.svg");
}

void CalculatorWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setFont(windowFont());
    const auto add = [bar](texts::CalculatorCaption item) {
        QAction* action = bar->addAction(QString());
        action->setObjectName(toQString(nameOf(item)));
        return action;
    };
    using C = texts::CalculatorCaption;
    imprimer_ = add(C::PrintMenu);
    options_ = add(C::OptionsMenu);
    aide_ = add(C::HelpMenu);
    apropos_ = add(C::AboutMenu);
}

void CalculatorWindow::setFocusOrder() {
    using T = TextBoxId;
    const auto box = [this](T id) { return textBoxes_[slot(id)]; };
    const auto bar = [this](ScrollBarId id) { return scrollBars_[slot(id)]; };
    const auto order = std::to_array<QWidget*>({
        box(T::BirthDate),
        box(T::ExamDate),
        box(T::MaternalAge),
        quitButton_,
        bar(ScrollBarId::MaternalAge),
        historyBox_,
        markerList_,
        bar(ScrollBarId::SerumRisk),
        box(T::SerumRisk),
        bar(ScrollBarId::NuchalTranslucency),
        bar(ScrollBarId::CrownRumpLength),
        box(T::NuchalTranslucency),
        box(T::CrownRumpLength),
        newPatientButton_,
        calculateButton_,
    });
    // The bars take the focus first: Qt ignores a tab order that names a
    // widget which cannot take it.
    for (QScrollBar* scrollBar : scrollBars_) scrollBar->setFocusPolicy(Qt::StrongFocus);
    for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void CalculatorWindow::nameControls() {
    // The boxes' own labels are separate widgets, and a box inside a frame
    // would otherwise take the frame's caption as its name.
    using A = texts::AccessibleControl;
    using T = TextBoxId;
    using S = ScrollBarId;
    const std::pair<QWidget*, A> named[]{
        {textBoxes_[slot(T::BirthDate)], A::BirthDate},
        {textBoxes_[slot(T::ExamDate)], A::ExamDate},
        {textBoxes_[slot(T::MaternalAge)], A::MotherAge},
        {scrollBars_[slot(S::MaternalAge)], A::MotherAgeBar},
        {historyBox_, A::HistoryBox},
        {markerList_, A::MarkerList},
        {textBoxes_[slot(T::SerumRisk)], A::SerumRisk},
        {scrollBars_[slot(S::SerumRisk)], A::SerumRiskBar},
        {textBoxes_[slot(T::CrownRumpLength)], A::Lcc},
        {scrollBars_[slot(S::CrownRumpLength)], A::LccBar},
        {textBoxes_[slot(T::NuchalTranslucency)], A::Nuchal},
        {scrollBars_[slot(S::NuchalTranslucency)], A::NuchalBar},
        {calculateButton_, A::CalculateButton},
        {newPatientButton_, A::NewPatientButton},
        {quitButton_, A::QuitButton},
    };
    static_assert(std::size(named) == texts::kAccessibleControlCount);
    for (const auto& [control, name] : named) {
        control->setAccessibleName(toQString(texts::calculatorAccessibleName(name)));
    }
}

}  // namespace orvane::ui
