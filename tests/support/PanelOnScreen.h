#pragma once
// The real program's Control Panel and cards on an X screen, for the
// end-to-end tests: controls by their place in the panel's content, text
// cards by their yellow pixels.
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// The Control Panel's content, as designed.
inline constexpr int PanelWidth = 331;
inline constexpr int PanelHeight = 311;

// Controls of the Control Panel, in its content's coordinates.
namespace panelControl {
inline constexpr QRect PauseContinue{110, 48, 95, 30};
inline constexpr QRect Answer{10, 116, 311, 30};
inline constexpr QRect ScoreFields{95, 218, 225, 54};
}  // namespace panelControl

// The content of the Control Panel window `panel` on the screen: below the
// menu bar, centred when the bar makes the window wider.
QRect panelContent(const QString& panel);
// The control at `controlRect` (in the content's coordinates) as it looks now.
QImage grabControl(const QString& panel, const QRect& controlRect);
// Moves the pointer to the control and clicks it.
void clickControl(const QString& panel, const QRect& controlRect);

// Writes a text file of `lines`, making its folder.
bool writeLines(const QString& path, const QStringList& lines);

// Pixels of the yellow text colour the tests give their cards.
int yellowPixels(const QImage& screen);
// The band of the screen where text cards show.
QImage cardBand();
bool cardShown();
bool noCard();

// The preferences the end-to-end tests start from (a stepped automatic text
// run, 2 s on the screen every 4 s, bold yellow cards, the score kept, the
// panel at 70,10), with the values of `changed` in place of theirs.
QStringList panelPrefs(const QMap<QString, QString>& changed = {});

// The real program in a home of its own for one test: started with its
// preferences and phrases, stopped when the fixture goes.
struct ProgramOnScreen {
    QTemporaryDir home;
    QProcess process;
    // The Control Panel's window id, once start() found it.
    QString panel;

    ~ProgramOnScreen();
    // Writes the files, starts the program and waits for its Control Panel
    // to be on the screen; false when it did not come.
    bool start(const QStringList& prefs, const QStringList& phrases,
               QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
    // Waits until the panel has finished drawing: two looks agree.
    bool settle();
    QImage grab(const QRect& controlRect) const { return grabControl(panel, controlRect); }
    void click(const QRect& controlRect) const { clickControl(panel, controlRect); }
    // Runs `recallo --<action>` as a desktop shortcut does, with this
    // program's home and no display; its exit code (-1 when it did not
    // end), and what it wrote on stderr in `said`.
    int act(const QString& action, QString* said = nullptr) const;
    // Repeats `action` until `done` holds: a button may still be disabled
    // from the press before (Next for part of the on-screen time).
    bool actUntil(const QString& action, const std::function<bool()>& done) const;
    // The look of the control at `rect` once it has stayed the same for
    // `ms` (longer than a button stays disabled after a key press).
    QImage steadyLook(const QRect& rect, int ms = 700) const;
};
