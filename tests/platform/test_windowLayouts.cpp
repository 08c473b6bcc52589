// Every window's arrangement: as designed at the desktop's default font and
// theme, and grown so that no text is clipped under a larger font and a
// dark theme.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "help/selfTest.h"
#include "history/StatisticsWindow.h"
#include "library/Maintenance.h"
#include "platform/Fonts.h"
#include "scheduler/Window2.h"
#include "support/ProgramState.h"
#include "support/TestMain.h"
#include "update/updateWindow.h"

namespace {

// One control with the rectangle it was designed at. The name only labels the control in failure
// messages, and the design rectangle is compared edge by edge against where the layout actually
// puts the control.
struct Placed {
    const char* name;
    QWidget* control;
    QRect design;  // in the content's coordinates
};

// A shown window together with what its design promises. design is the designed size of its
// content, which designedArrangement checks and noTextClipped uses as a floor. Both design and
// controls stay empty for the Statistics window.
struct WindowCase {
    std::unique_ptr<RecalloWindow> window;
    QSize design;
    std::vector<Placed> controls;
};

// Builds the named window and shows it, along with its designed content size and control
// rectangles. The name must be one of EveryWindow. The caller owns the window through the returned
// unique_ptr, so it is destroyed when the WindowCase goes out of scope.
WindowCase makeWindow(const QString& name) {
    WindowCase c;
    if (name == QLatin1String("Control Panel")) {
        // The raw pointer is kept beside the unique_ptr that owns the window, so that the
        // aggregate below can reach the window's control members.
        auto* w = new Window1;
        c = {std::unique_ptr<RecalloWindow>(w),
             QSize(331, 311),
             {{"MyRun", w->MyRun, {10, 12, 95, 30}},
              {"Setup", w->Setup, {110, 12, 95, 30}},
              {"GroupBox1", w->GroupBox1, {211, 4, 112, 74}},
              {"Auto", w->Auto, {219, 26, 100, 22}},
              {"Manual", w->Manual, {219, 50, 100, 22}},
              {"NextFlash", w->NextFlash, {10, 48, 95, 30}},
              {"PauseContinue", w->PauseContinue, {110, 48, 95, 30}},
              {"ShowAnswer", w->ShowAnswer, {10, 84, 195, 30}},
              {"Answer", w->Answer, {10, 118, 311, 26}},
              {"Scramble", w->Scramble, {10, 150, 95, 30}},
              {"Sort", w->Sort, {110, 150, 95, 30}},
              {"KeepScore", w->KeepScore, {15, 190, 150, 22}},
              {"StaticText1", w->StaticText1, {15, 218, 75, 24}},
              {"Correct", w->Correct, {95, 218, 70, 24}},
              {"StaticText2", w->StaticText2, {15, 248, 75, 24}},
              {"Incorrect", w->Incorrect, {95, 248, 70, 24}},
              {"WrongAnswer", w->WrongAnswer, {15, 276, 150, 30}},
              {"Score", w->Score, {195, 218, 120, 54}},
              {"StaticText3", w->StaticText3, {195, 276, 120, 24}}}};
    } else if (name == QLatin1String("Setup")) {
        auto* w = new Window2;
        // The third order adds a row of 19 pixels to the designed 335 × 440,
        // the settings of runs that wait for the user and of the tray 77 more.
        c = {std::unique_ptr<RecalloWindow>(w),
             QSize(335, 536),
             {{"StaticText2", w->StaticText2, {15, 10, 200, 20}},
              {"Time", w->Time, {230, 10, 90, 20}},
              {"Slider1", w->Slider1, {15, 34, 305, 22}},
              {"StaticText1", w->StaticText1, {15, 56, 60, 16}},
              {"Medium", w->Medium, {120, 56, 60, 16}},
              {"High", w->High, {260, 56, 60, 16}},
              {"Separator1", w->Separator1, {15, 80, 305, 4}},
              {"StaticText3", w->StaticText3, {15, 90, 210, 20}},
              {"Time1", w->Time1, {230, 90, 90, 20}},
              {"Slider2", w->Slider2, {15, 114, 305, 22}},
              {"StaticText5", w->StaticText5, {15, 136, 60, 16}},
              {"StaticText4", w->StaticText4, {64, 136, 60, 16}},
              {"StaticText10", w->StaticText10, {177, 136, 60, 16}},
              {"StaticText6", w->StaticText6, {260, 136, 60, 16}},
              {"StaticText11", w->StaticText11, {15, 164, 150, 20}},
              {"Mode", w->Mode, {15, 186, 140, 76}},
              {"Text", w->Text, {27, 210, 120, 22}},
              {"Picture", w->Picture, {27, 234, 120, 22}},
              {"TextColor", w->TextColor, {170, 188, 122, 30}},
              {"MyText", w->MyText, {300, 193, 20, 20}},
              {"MyBold", w->MyBold, {172, 230, 140, 22}},
              {"StaticText14", w->StaticText14, {15, 276, 90, 24}},
              {"FontSize", w->FontSize, {110, 276, 140, 26}},
              {"GroupBox1", w->GroupBox1, {15, 314, 305, 79}},
              {"UseRandom", w->UseRandom, {27, 340, 140, 22}},
              {"StepThrough", w->StepThrough, {170, 340, 140, 22}},
              {"WeakCardsFirst", w->WeakCardsFirst, {27, 364, 140, 22}},
              {"PauseWhenAway", w->PauseWhenAway, {15, 406, 183, 20}},
              {"AwayMinutes", w->AwayMinutes, {202, 405, 43, 23}},
              {"AwayMinutesLabel", w->AwayMinutesLabel, {249, 405, 49, 23}},
              {"HoldForFullScreen", w->HoldForFullScreen, {15, 432, 305, 20}},
              {"ShowTrayIcon", w->ShowTrayIcon, {15, 456, 114, 20}},
              {"Kagi1", w->Kagi1, {15, 492, 170, 30}},
              {"Win2Close", w->Win2Close, {230, 492, 90, 30}}}};
    } else if (name == QLatin1String("Phrase Maintenance")) {
        auto* w = new Maintenance;
        c = {std::unique_ptr<RecalloWindow>(w),
             QSize(478, 430),
             {{"StaticText3", w->StaticText3, {10, 26, 305, 18}},
              {"StaticText4", w->StaticText4, {315, 26, 153, 18}},
              {"Wordwell", w->Wordwell, {10, 46, 458, 192}},
              {"StaticText1", w->StaticText1, {10, 244, 150, 20}},
              {"NumWords", w->NumWords, {160, 244, 140, 20}},
              {"StaticText2", w->StaticText2, {10, 268, 458, 18}},
              {"NewWord", w->NewWord, {10, 288, 302, 26}},
              {"NewAnswer", w->NewAnswer, {318, 288, 150, 26}},
              {"AddWord", w->AddWord, {74, 320, 160, 28}},
              {"DeleteWord", w->DeleteWord, {244, 320, 160, 28}},
              {"Separator1", w->Separator1, {10, 356, 458, 4}},
              {"AddFile", w->AddFile, {74, 364, 160, 28}},
              {"SaveFile", w->SaveFile, {244, 364, 160, 28}},
              {"ClearTable", w->ClearTable, {74, 396, 160, 28}},
              {"UseDefaultList", w->UseDefaultList, {244, 396, 160, 28}}}};
    } else if (name == QLatin1String("Help")) {
        auto* w = new Help;
        c = {std::unique_ptr<RecalloWindow>(w),
             QSize(350, 348),
             {{"TextArea1", w->TextArea1, {0, 0, 350, 348}}}};
    } else if (name == QLatin1String("About")) {
        auto* w = new AboutBox;
        c = {std::unique_ptr<RecalloWindow>(w),
             QSize(264, 258),
             {{"StaticText1", w->StaticText1, {10, 12, 244, 48}},
              {"StaticText3", w->StaticText3, {30, 70, 80, 22}},
              {"StaticText4", w->StaticText4, {110, 70, 124, 22}},
              {"StaticText2", w->StaticText2, {10, 100, 244, 84}},
              {"PushButton1", w->PushButton1, {20, 206, 110, 30}},
              {"PushButton2", w->PushButton2, {136, 206, 110, 30}}}};
    } else if (name == QLatin1String("Self Test")) {
        auto* w = new selfTest;
        c = {std::unique_ptr<RecalloWindow>(w),
             QSize(231, 92),
             {{"StaticText1", w->StaticText1, {16, 14, 80, 22}},
              {"StaticText2", w->StaticText2, {96, 14, 119, 22}},
              {"PushButton1", w->PushButton1, {30, 48, 171, 32}}}};
    } else if (name == QLatin1String("Update")) {
        auto* w = new updateWindow;
        c = {std::unique_ptr<RecalloWindow>(w),
             QSize(300, 120),
             {{"StaticText1", w->StaticText1, {20, 14, 260, 22}},
              {"ProgressBar1", w->ProgressBar1, {20, 44, 260, 20}},
              {"PushButton1", w->PushButton1, {200, 80, 80, 28}}}};
    } else if (name == QLatin1String("Statistics")) {
        // Only the window is made, with an empty size and no controls. It appears only in
        // EveryWindow, whose checks need no designed arrangement.
        c = {std::make_unique<StatisticsWindow>(), QSize(), {}};
    }
    // The unique_ptr is the owner, so closing the window (as Escape does) must not also delete it.
    // If the window deleted itself on close, the pointer would be left dangling and deleted a
    // second time.
    c.window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Showing the window makes its layout settle, so that geometry, sizeHint and isVisibleTo
    // report what a user would see.
    c.window->show();
    return c;
}

// These are the windows with a designed arrangement. Statistics is left out because makeWindow
// gives it none.
const QStringList WindowNames{"Control Panel", "Setup", "Phrase Maintenance", "Help", "About",
                              "Self Test",     "Update"};

// Every window, for the checks that need no designed arrangement.
const QStringList EveryWindow = WindowNames + QStringList{"Statistics"};

// "A few pixels" of a layout against a pixel design.
constexpr int Slack = 3;

// Example: a control designed at left 10 passes anywhere from 7 through 13 and fails at 14.
bool near(int a, int b) { return std::abs(a - b) <= Slack; }

// Formats x, y, width × height in the same order as the Placed designs, so a failure message reads
// directly against the table in makeWindow.
QString describe(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 × %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a text does not fit its control: empty when every text fits.
QStringList clippedTexts(QWidget* window) {
    // Collects one message per problem, so that a single run reports every clipped text at once
    // rather than stopping at the first.
    QStringList clipped;
    // A text fails when either side of need is larger than has. For example, needing 80×16 against
    // 75×24 is reported, because the width falls short even though the height is ample.
    auto report = [&](QWidget* w, const QString& text, QSize need, QSize has) {
        if (need.width() > has.width() || need.height() > has.height())
            clipped << QStringLiteral("“%1” needs %2×%3, has %4×%5")
                           .arg(text)
                           .arg(need.width())
                           .arg(need.height())
                           .arg(has.width())
                           .arg(has.height());
        Q_UNUSED(w);
    };
    // Labels are skipped when hidden, empty or inside a hidden parent, since none of those show
    // text that could be cut.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() ||
            !label->parentWidget()->isVisibleTo(window))
            continue;
        const QFontMetrics metrics(label->font());
        // A wrapping label is measured at its own content width with a height of 10000, so only
        // the number of wrapped lines decides the height it needs. A single-line label needs the
        // full width of its text.
        const QSize need = label->wordWrap()
                               ? metrics
                                     .boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                                   Qt::TextWordWrap, label->text())
                                     .size()
                               : metrics.size(0, label->text());
        report(label, label->text(), need, label->contentsRect().size());
    }
    // Buttons lying wholly outside their parent are skipped, because no text of theirs is seen
    // there. Buttons that are only partly inside are still checked.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty() ||
            !button->geometry().intersects(button->parentWidget()->rect()))
            continue;
        // The style's room around the text (frame, indicator) plus the text.
        const QSize need = button->sizeHint();
        // A button counts as clipped when its current size is below its own size hint in either
        // direction.
        report(button, button->text(), need, button->size());
    }
    // Unlike labels and buttons, group boxes are checked without regard to visibility.
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        const QFontMetrics metrics(box->font());
        // Only the title's width is checked, because the height passed is 0. Eight pixels are
        // allowed beside the title, so a title 100 pixels wide needs a box at least 108 wide.
        report(box, box->title(), QSize(metrics.horizontalAdvance(box->title()) + 8, 0), box->size());
        // Each direct child must lie entirely inside the box's contents rectangle, or it is
        // reported as sticking out.
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!box->contentsRect().contains(child->geometry()))
                clipped << QStringLiteral("a %1 sticks out of “%2”")
                               .arg(QString::fromLatin1(child->metaObject()->className()), box->title());
    }
    // Combo boxes lying wholly outside their parent are skipped, just like buttons.
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->geometry().intersects(combo->parentWidget()->rect()))
            continue;
        const QFontMetrics metrics(combo->font());
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
        // The needed width is the widest item plus 20, so the combo must fit every choice, not
        // only the one shown; items 60 and 90 wide need a combo at least 110 wide. The needed
        // height is one line, and the message names the current text.
        report(combo, combo->currentText(), QSize(widest + 20, metrics.height()), combo->size());
    }
    // Every visible control lies inside the window's content.
    if (auto* recallo = qobject_cast<RecalloWindow*>(window))
        for (QWidget* child : recallo->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(window) && child->focusPolicy() != Qt::NoFocus &&
                child->geometry().intersects(recallo->content()->rect()) &&
                !recallo->content()->rect().contains(child->geometry()))
                clipped << QStringLiteral("a control at %1 runs past the window's edge")
                               .arg(describe(child->geometry()));
    return clipped;
}

// The window's title and the texts of its labels and buttons.
QStringList shownTexts(QWidget* window) {
    // The order follows findChildren and the whole list is compared, so a single translated text
    // is enough to make two lists differ.
    QStringList texts{window->windowTitle()};
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

// A fixed palette for the dark rows, set together with the Fusion style in noTextClipped.
// helpFollowsThePalette reads its Base and Text roles back.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(55, 55, 58));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The German translation built beside the program.
QString germanTranslation() {
    // RECALLO_BINARY is a path given at build time. The .qm file is looked for in a translations
    // folder beside it, and useLanguage fails the row when the file cannot be loaded.
    return QFileInfo(QStringLiteral(RECALLO_BINARY))
        .dir()
        .filePath(QStringLiteral("translations/recallo_de.qm"));
}

// With RECALLO_SCREENSHOTS set to a folder, each window is saved there as
// it was checked, for a person to look at (tools/window-screenshots.sh).
void keepScreenshot(QWidget* window, const QString& name) {
    // When the variable is unset or empty, nothing is saved and the check runs as usual.
    const QString folder = qEnvironmentVariable("RECALLO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString file = name.toLower();
    // Lowercases the name and turns each run of other characters into one dash. For example, the
    // data tag "Control Panel, 12 pt, dark" becomes control-panel-12-pt-dark.png, so each row of a
    // data-driven check gets its own file.
    file.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    window->grab().save(QDir(folder).filePath(file + QStringLiteral(".png")));
}

// Tab stops at the chosen one of a group of radio buttons; arrows move within.
bool otherRadioChecked(QWidget* w) {
    // Returns true only for an unchecked, auto-exclusive radio button that has a checked sibling.
    // If no button in the group is checked, every radio button remains a tab stop.
    auto* radio = qobject_cast<QRadioButton*>(w);
    if (!radio || !radio->autoExclusive() || radio->isChecked())
        return false;
    // The group is the radio buttons directly under the same parent, which is how auto-exclusive
    // buttons are grouped.
    const auto group = radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(group.begin(), group.end(), [](QRadioButton* r) { return r->isChecked(); });
}

// The controls Tab stops at: shown, enabled and taking Tab.
QList<QWidget*> tabStops(QWidget* window) {
    QList<QWidget*> stops;
    // TabFocus, StrongFocus and WheelFocus all include the Tab bit. A widget with a focus proxy is
    // left out because focus lands on the proxy instead, and the proxy is collected on its own if
    // it qualifies.
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(window) &&
            !w->focusProxy() && !otherRadioChecked(w))
            stops << w;
    return stops;
}

// A control as a person would point it out.
QString nameOf(QWidget* control) {
    // A button is named by its own text. Otherwise the first non-empty accessible name found up
    // the parent chain is used, so a control inside a named box takes the box's name. If none is
    // found, only the class name is left meaningful.
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        text = button->text();
    for (QWidget* w = control; text.isEmpty() && w; w = w->parentWidget())
        text = w->accessibleName();
    return QStringLiteral("%1 “%2”").arg(QString::fromLatin1(control->metaObject()->className()), text);
}

// Where a control is seen, for the order of reading: a control in a group
// box reads with its box, then in its place inside it.
QList<QRect> readingPlace(QWidget* control, QWidget* content) {
    // The list runs from the outermost ancestor below content down to the control itself, with
    // each rectangle in content coordinates, so that readsAfter compares boxes before comparing
    // what they hold.
    QList<QRect> place;
    for (QWidget* w = control; w && w != content; w = w->parentWidget())
        place.prepend(QRect(w->mapTo(content, QPoint(0, 0)), w->size()));
    return place;
}

// Whether `b` comes after `a` in reading order: lower down, or in the same
// row (tops a few pixels apart) further right.
bool readsAfter(QWidget* a, QWidget* b, QWidget* content) {
    // Tops within 10 pixels count as one row. Tops 12 and 18 are the same row, so left decides;
    // tops 12 and 48 are different rows.
    constexpr int SameRow = 10;
    const QList<QRect> pa = readingPlace(a, content);
    const QList<QRect> pb = readingPlace(b, content);
    // Equal leading rectangles mean both controls sit in the same box, so the comparison moves one
    // level in. For example, two controls in one box at content tops 26 and 50 differ by 24, which
    // is more than SameRow, so the one at 50 reads after.
    for (qsizetype i = 0; i < std::min(pa.size(), pb.size()); ++i) {
        if (pa[i] == pb[i])
            continue;
        if (std::abs(pb[i].top() - pa[i].top()) <= SameRow)
            return pb[i].left() > pa[i].left();
        return pb[i].top() > pa[i].top();
    }
    // This is reached when one control contains the other, or when every compared level matches.
    // In those cases neither control reads after the other.
    return false;
}

// The first control in reading order, or the last.
QWidget* endInReading(const QList<QWidget*>& stops, QWidget* content, bool last) {
    // Starts from the first stop, and each stop that reads before the current end (or after it,
    // when last is set) replaces it. With no stops, value(0) gives null, which tabChain rules out
    // by checking the list first.
    QWidget* end = stops.value(0);
    for (QWidget* w : stops)
        if (last ? readsAfter(end, w, content) : readsAfter(w, end, content))
            end = w;
    return end;
}

// The keys of the mnemonics in `window`: its buttons, labels of controls,
// group boxes and menus. `missing` gets the buttons without one.
QStringList mnemonicsOf(RecalloWindow* window, QStringList* missing) {
    QStringList keys;
    // QKeySequence::mnemonic takes the character after an ampersand, so "&Done" gives Alt+D. Text
    // without an ampersand gives an empty key, which adds nothing and reports false.
    auto take = [&](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys << key.toString();
        return !key.isEmpty();
    };
    // Buttons must have a mnemonic only if they are visible, have text and lie at least partly
    // inside their parent. Because take runs last in the condition, a skipped button adds neither
    // a key nor a missing entry.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && !button->text().isEmpty() &&
            button->geometry().intersects(button->parentWidget()->rect()) && !take(button->text()))
            missing->append(button->text());
    // Labels count only when they have a buddy, since their key then moves focus to that control.
    // Group boxes and top menus add their keys as well, so a button clashing with them is also
    // caught.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && label->isVisibleTo(window))
            take(label->text());
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        if (box->isVisibleTo(window))
            take(box->title());
    if (QMenuBar* bar = window->menuBar())
        for (QAction* menu : bar->actions())
            take(menu->text());
    return keys;
}

}  // namespace

// Every check builds its windows fresh through makeWindow. Rows change the application-wide style,
// font, palette and translator, and cleanup puts all of these back, so no row's settings reach the
// next.
class WindowLayoutsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;
    // Captured once in initTestCase, before any row changes it. The font rows start from it, so a
    // 14 pt row keeps the desktop's family, and cleanup restores it.
    QFont startFont;
    QPalette startPalette;
    // The style is kept by name because setStyle takes a style object, which cleanup makes again
    // from the name.
    QString startStyle;
    // Held here so that it stays alive while installed. Resetting it takes the German texts away
    // again.
    std::unique_ptr<QTranslator> translator;

    // Any non-empty language loads the German file, the only translation these rows use. A failing
    // QVERIFY2 returns only from this helper, so callers check QTest::currentTestFailed
    // afterwards.
    void useLanguage(const QString& language) {
        if (language.isEmpty())
            return;
        translator = std::make_unique<QTranslator>();
        QVERIFY2(translator->load(germanTranslation()), qPrintable(germanTranslation()));
        QCoreApplication::installTranslator(translator.get());
    }

    // The window of the test's row, in the row's language; none when the
    // language could not be had.
    WindowCase rowWindow() {
        // Both columns must exist in the row's data, as tabChain_data provides.
        QFETCH(QString, window);
        QFETCH(QString, language);
        useLanguage(language);
        return QTest::currentTestFailed() ? WindowCase() : makeWindow(window);
    }

private Q_SLOTS:
    // initTestCase runs once before any row, so these are the desktop's own values, untouched by
    // the checks.
    void initTestCase() {
        startFont = QApplication::font();
        startPalette = QApplication::palette();
        startStyle = QApplication::style()->name();
    }
    // Runs before every row, giving each one a new FreshProgram. cleanup drops it only after
    // style, font and palette have been put back.
    void init() { fake = std::make_unique<FreshProgram>(); }
    void cleanup() {
        // The translator goes first, so windows built afterwards show English again.
        translator.reset();
        QApplication::setStyle(QStyleFactory::create(startStyle));
        QApplication::setFont(startFont);
        QApplication::setPalette(startPalette);
        fake.reset();
    }

    void designedArrangement_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : WindowNames)
            QTest::newRow(qPrintable(name)) << name;
    }
    void designedArrangement() {
        QFETCH(QString, window);
        const WindowCase c = makeWindow(window);
        keepScreenshot(c.window.get(), window);
        const QSize size = c.window->content()->size();
        QStringList moved;
        for (const Placed& p : c.controls) {
            // Mapped into content coordinates, so that a control inside a group box is compared in
            // the same coordinates as its design rectangle.
            const QRect at(p.control->mapTo(c.window->content(), QPoint(0, 0)), p.control->size());
            // All four edges must be near, so both position and size count. Designed {10, 12, 95,
            // 30} has a right edge of 104; a control at x 12 that is 96 wide has a right edge of
            // 107, which is still within 3.
            if (!near(at.left(), p.design.left()) || !near(at.top(), p.design.top()) ||
                !near(at.right(), p.design.right()) || !near(at.bottom(), p.design.bottom()))
                moved
                    << QStringLiteral("%1 at %2, designed %3").arg(p.name, describe(at), describe(p.design));
        }
        // Positions are checked first, then the content size and clipping, so a failure names the
        // most specific cause.
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("; "))));
        QVERIFY2(near(size.width(), c.design.width()) && near(size.height(), c.design.height()),
                 qPrintable(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height())));
        QVERIFY2(clippedTexts(c.window.get()).isEmpty(), qPrintable(clippedTexts(c.window.get()).join("; ")));
        // Fixed for the user: the window manager offers no resizing, but
        // for the list of phrases, which grows with its window.
        if (window == QLatin1String("Phrase Maintenance")) {
            auto* w = static_cast<Maintenance*>(c.window.get());
            const QSize list = w->Wordwell->size();
            // Grows the window by 200×150. The list must take all of that growth, which holds only
            // if every other control keeps its size. QTRY_COMPARE keeps processing events until
            // the layout has applied the change or the timeout passes.
            w->resize(w->size() + QSize(200, 150));
            QTRY_COMPARE(w->Wordwell->size(), list + QSize(200, 150));
        } else {
            // Equal minimum and maximum sizes are what leave the window manager no room to resize
            // the window.
            QCOMPARE(c.window->minimumSize(), c.window->maximumSize());
        }
    }

    // Each window gets four rows: a larger font in the dark theme, a larger font alone, German at
    // the desktop's size, and German with both.
    void noTextClipped_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");  // 0: the desktop's size
        QTest::addColumn<bool>("dark");
        for (const QString& name : WindowNames) {
            QTest::newRow(qPrintable(name + QStringLiteral(", 12 pt, dark")))
                << name << QString() << 12 << true;
            QTest::newRow(qPrintable(name + QStringLiteral(", 14 pt"))) << name << QString() << 14 << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", German"))) << name << "de" << 0 << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", German, 12 pt, dark")))
                << name << "de" << 12 << true;
        }
    }
    void noTextClipped() {
        QFETCH(QString, window);
        QFETCH(QString, language);
        QFETCH(int, points);
        QFETCH(bool, dark);
        // If the translation fails to load, the row stops before changing the style or font.
        useLanguage(language);
        if (QTest::currentTestFailed())
            return;
        if (dark) {
            // Fusion draws from the application palette, so the dark colours set next actually
            // appear.
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(darkPalette());
        }
        if (points > 0) {
            // Starting from startFont rather than the current font keeps each row's point size
            // exact and its family the desktop's.
            QFont font = startFont;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        const WindowCase c = makeWindow(window);
        keepScreenshot(c.window.get(), QTest::currentDataTag());
        const QStringList clipped = clippedTexts(c.window.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        // The content may grow beyond its design to fit larger text, but it must never shrink
        // below it.
        QVERIFY(c.window->content()->width() >= c.design.width());
        QVERIFY(c.window->content()->height() >= c.design.height());
        // Growing must not make a fixed window resizable; Phrase Maintenance is the one window
        // that resizes by design.
        if (window != QLatin1String("Phrase Maintenance"))
            QCOMPARE(c.window->minimumSize(), c.window->maximumSize());
        if (!language.isEmpty()) {
            // The window speaks the language: its texts are not the English ones.
            const QStringList translated = shownTexts(c.window.get());
            // Deleting the translator removes it from the application, so the window made next
            // shows the English texts to compare against.
            translator.reset();
            const WindowCase english = makeWindow(window);
            QVERIFY2(translated != shownTexts(english.window.get()), qPrintable(translated.join(" | ")));
        }
    }

    // A screen reader can name every control that shows no text of its own.
    void accessibleNames_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : WindowNames)
            QTest::newRow(qPrintable(name)) << name;
    }
    void accessibleNames() {
        QFETCH(QString, window);
        const WindowCase c = makeWindow(window);
        // Controls that a label points at through its buddy count as named by that label.
        QSet<QWidget*> labelled;
        for (QLabel* label : c.window->findChildren<QLabel*>())
            if (label->buddy())
                labelled.insert(label->buddy());
        QStringList unnamed;
        for (QWidget* control : c.window->content()->findChildren<QWidget*>()) {
            // These kinds of control show no text of their own, so their name must come from
            // somewhere else.
            const bool textless =
                qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSlider*>(control) ||
                qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
                qobject_cast<QAbstractItemView*>(control) || qobject_cast<QProgressBar*>(control);
            // Parts of a combo box, a spin box or a scrolling view are named by their owner.
            bool part = false;
            // Walks every ancestor up to the window, so that an editor inside a combo or spin box,
            // or the inner widgets of a scrolling view, are left for their owner to name.
            for (QObject* up = control->parent(); up && up != c.window.get(); up = up->parent())
                part = part || qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractScrollArea*>(up) ||
                       qobject_cast<QAbstractSpinBox*>(up);
            if (!textless || part || !control->isVisibleTo(c.window.get()))
                continue;
            // Either an accessible name or a label pointing at the control through its buddy is
            // enough.
            if (control->accessibleName().isEmpty() && !labelled.contains(control))
                unnamed << QString::fromLatin1(control->metaObject()->className());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        // The named controls below must keep the exact names or labels that a screen reader relies
        // on.
        if (window == QLatin1String("Setup")) {
            auto* setup = static_cast<Window2*>(c.window.get());
            QCOMPARE(setup->MyText->accessibleName(), QStringLiteral("Text Color"));
            QVERIFY(labelled.contains(setup->Slider1) && labelled.contains(setup->Slider2));
            QVERIFY(labelled.contains(setup->FontSize));
        }
        if (window == QLatin1String("Control Panel")) {
            auto* panel = static_cast<Window1*>(c.window.get());
            QCOMPARE(panel->Score->accessibleName(), QStringLiteral("Score"));
            QCOMPARE(panel->Answer->accessibleName(), QStringLiteral("Answer"));
            QVERIFY(labelled.contains(panel->Correct) && labelled.contains(panel->Incorrect));
        }
    }

    void tabChain_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        for (const QString& name : EveryWindow) {
            QTest::newRow(qPrintable(name)) << name << QString();
            QTest::newRow(qPrintable(name + QStringLiteral(", German"))) << name << "de";
        }
    }
    // Tab goes through every control once, in reading order, and comes back
    // to the first; Shift+Tab goes the same way back. No control keeps it.
    void tabChain() {
        // An empty window means the German file did not load and the row has already failed.
        const WindowCase c = rowWindow();
        if (!c.window)
            return;
        // Key presses reach the focus widget only while the window is active, so the wait here
        // ensures the Tab presses arrive.
        c.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.window.get()));
        if (auto* maintenance = qobject_cast<Maintenance*>(c.window.get())) {
            // A list with rows, where Tab could move from cell to cell.
            maintenance->Wordwell->AddRows({"one", "1", "two", "2", "three", "3"});
            // Makes row 1, column 0 current, so the view holds a cell from which Tab could try to
            // move within the list.
            maintenance->Wordwell->setCurrentIndex(maintenance->Wordwell->model()->index(1, 0));
        }
        QWidget* content = c.window->content();
        const QList<QWidget*> stops = tabStops(c.window.get());
        QVERIFY(!stops.isEmpty());
        // Every stop must lie at least partly inside its parent and inside the content, because
        // Tab landing on a control nobody can see leaves the user lost.
        for (QWidget* stop : stops)
            QVERIFY2(stop->geometry().intersects(stop->parentWidget()->rect()) &&
                         content->rect().intersects(QRect(stop->mapTo(content, QPoint(0, 0)), stop->size())),
                     qPrintable(nameOf(stop) + QStringLiteral(" takes Tab out of sight")));
        // Goes forward with Tab from the first control in reading order, then backward with
        // Shift+Tab from the last.
        for (const bool back : {false, true}) {
            QWidget* first = endInReading(stops, content, back);
            first->setFocus(Qt::OtherFocusReason);
            QCOMPARE(QApplication::focusWidget(), first);
            QList<QWidget*> visited{first};
            QStringList path{nameOf(first)};
            // Presses Tab at most as many times as there are stops. With 3 stops, the third press
            // must land on first again; a chain that never returns runs out of presses and fails
            // below.
            for (qsizetype step = 0; step < stops.size(); ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                                back ? Qt::ShiftModifier : Qt::NoModifier);
                QWidget* now = QApplication::focusWidget();
                QVERIFY2(now, qPrintable(path.join(QStringLiteral(" → ")) + QStringLiteral(" → nowhere")));
                path << nameOf(now);
                // Returning to first ends the round before the order check, since wrapping back to
                // the start is not a reading-order step.
                if (now == first)
                    break;
                QVERIFY2(!visited.contains(now),
                         qPrintable(QStringLiteral("again: ") + path.join(QStringLiteral(" → "))));
                // Going back, each new control must read before the previous one; going forward,
                // after it.
                QVERIFY2(back ? readsAfter(now, visited.last(), content)
                              : readsAfter(visited.last(), now, content),
                         qPrintable(QStringLiteral("out of order: ") + path.join(QStringLiteral(" → "))));
                visited << now;
            }
            QVERIFY2(QApplication::focusWidget() == first,
                     qPrintable(QStringLiteral("never back: ") + path.join(QStringLiteral(" → "))));
            // Catches a chain that returned to first early and left some stops unvisited.
            QVERIFY2(visited.size() == stops.size(),
                     qPrintable(QStringLiteral("left out: ") + path.join(QStringLiteral(" → "))));
        }
    }

    // Uses the same rows as tabChain, covering every window in English and in German, because each
    // mnemonic comes from the shown, possibly translated text.
    void mnemonics_data() { tabChain_data(); }
    // Every button can be pressed with Alt and a letter of its own.
    void mnemonics() {
        const WindowCase c = rowWindow();
        if (!c.window)
            return;
        QStringList missing;
        const QStringList keys = mnemonicsOf(c.window.get(), &missing);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("no mnemonic: ") + missing.join(QStringLiteral(", "))));
        // A set drops duplicates, so a key used twice makes it smaller than the list. For example,
        // "&Sort" and "&Scramble" both give Alt+S.
        QVERIFY2(QSet<QString>(keys.begin(), keys.end()).size() == keys.size(),
                 qPrintable(QStringLiteral("shared: ") + keys.join(QStringLiteral(" "))));
    }

    // Every window is expected to go away on Escape except the Control Panel.
    void escape_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("goes");
        for (const QString& name : EveryWindow)
            QTest::newRow(qPrintable(name)) << name << (name != QLatin1String("Control Panel"));
    }
    // Escape closes a window, or in Setup is "Done"; the Control Panel stays.
    void escape() {
        QFETCH(QString, window);
        QFETCH(bool, goes);
        // "Done" goes back to the Control Panel, which works with the one Setup window.
        const WindowCase c = window == QLatin1String("Setup") ? WindowCase() : makeWindow(window);
        // For Setup, the shared Window2 instance is shown instead of a window from makeWindow.
        RecalloWindow* shown = c.window ? c.window.get() : &implicitInstance<Window2>();
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QWidget* focus = QApplication::focusWidget();
        // Escape goes to the focused control when there is one, as a real key press would, so a
        // control that swallows Escape makes the check fail.
        QTest::keyClick(focus ? focus : shown, Qt::Key_Escape);
        // The window should still be visible afterwards only when it is meant to stay.
        QCOMPARE(shown->isVisible(), !goes);
    }

    // The count of cards in play speaks the language too.
    void cardCountInGerman_data() {
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no cards") << false << 0 << "0 Karten";
        QTest::newRow("one card") << false << 1 << "1 Karte";
        QTest::newRow("pictures") << true << 120 << "120 Bilder";
        QTest::newRow("one picture") << true << 1 << "1 Bild";
    }
    void cardCountInGerman() {
        QFETCH(bool, pictures);
        QFETCH(int, count);
        QFETCH(QString, shown);
        useLanguage("de");
        Window1 panel;
        // Picture mode takes the count from NumPictures, while text mode adds one row to Phrases
        // per card, so both sources of the count are tried.
        Module1.PictureTextMode = pictures ? CardKind::Picture : CardKind::Text;
        Module1.NumPictures = count;
        for (int i = 0; !pictures && i < count; ++i)
            panel.Phrases->AddRow(QStringList{"Wort", "Antwort", "1"});
        // The expected strings differ for one against other counts, so both singular and plural
        // German forms are checked.
        panel.showCardsInPlay();
        QCOMPARE(panel.CardCount->text(), shown);
    }

    // Families that Linux desktops lack come out as the desktop's own fonts.
    void fontMapping_data() {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("expected");  // "sans": the desktop's font; "mono": its fixed-width font
        QTest::newRow("Arial") << "Arial"
                               << "sans";
        QTest::newRow("Helvetica Neue") << "Helvetica Neue"
                                        << "sans";
        QTest::newRow("helvetica, any case") << "helvetica"
                                             << "sans";
        QTest::newRow("no family") << ""
                                   << "sans";
        QTest::newRow("Courier") << "Courier"
                                 << "mono";
        QTest::newRow("another family is kept") << "DejaVu Serif"
                                                << "DejaVu Serif";
    }
    void fontMapping() {
        QFETCH(QString, named);
        QFETCH(QString, expected);
        // The placeholders are resolved at run time because the desktop's fonts differ from
        // machine to machine.
        if (expected == QLatin1String("sans"))
            expected = QApplication::font().family();
        else if (expected == QLatin1String("mono"))
            expected = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        // desktopFamily and desktopFont must agree on the family, and the font must also keep the
        // requested size and bold weight.
        QCOMPARE(desktopFamily(named), expected);
        const QFont font = desktopFont(named, 12, true);
        QCOMPARE(font.family(), expected);
        QCOMPARE(font.pointSize(), 12);
        QVERIFY(font.bold());
    }

    // The help text is drawn in the desktop's colours, dark or light.
    void helpFollowsThePalette() {
        // Set before Help is built; the text area of the Help window must then show the same Base
        // and Text colours. cleanup restores the palette afterwards.
        QApplication::setPalette(darkPalette());
        Help help;
        const QPalette shown = help.TextArea1->palette();
        QCOMPARE(shown.color(QPalette::Base), darkPalette().color(QPalette::Base));
        QCOMPARE(shown.color(QPalette::Text), darkPalette().color(QPalette::Text));
    }
};

RECALLO_TEST_MAIN(WindowLayoutsTest)
#include "test_windowLayouts.moc"
