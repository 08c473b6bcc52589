#include "app/RunTray.h"

#include <QEvent>
#include <QPointer>

#include "app/App.h"
#include "platform/Platform.h"
#include "prefs/prefModule.h"

namespace {
QPointer<RunTray> current;
}  // namespace

RunTray::RunTray(Window1& panel) : QObject(&panel), panel_(panel) {
    current = this;
    connect(&panel, &Window1::runChanged, this, &RunTray::refresh);
    for (QLineEdit* field : {panel.Correct, panel.Incorrect, panel.Score})
        connect(field, &QLineEdit::textChanged, this, &RunTray::refresh);
    // The buttons' enabled states change in many places; the menu follows them all.
    panel.MyRun->installEventFilter(this);
    panel.PauseContinue->installEventFilter(this);
    followSetting();
}

RunTray::~RunTray() {
    if (shown_ && platform().tray)
        platform().tray->setVisible(false);
}

void trayIconFollowsSetting() {
    if (current)
        current->followSetting();
}

void RunTray::followSetting() {
    TrayIcon* tray = platform().tray;
    if (!tray)
        return;
    // Qt docks the icon once a tray is there: a panel that starts after the
    // program (as at login) still gets it.
    const bool show = prefModule.ShowTrayIcon;
    if (show == shown_)
        return;
    shown_ = show;
    if (show) {
        tray->onActivated([] { App().raiseControlPanel(); });
        refresh();
    }
    tray->setVisible(show);
}

bool RunTray::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        refresh();
    return QObject::eventFilter(watched, event);
}

QString RunTray::toolTip() const {
    QString state;
    if (!panel_.RunStatus->text().isEmpty())
        state = tr("Recallo: %1").arg(panel_.RunStatus->text());
    else if (!panel_.runInProgress())
        state = tr("Recallo: stopped");
    else if (panel_.Auto->isChecked() && panel_.PauseContinue->text() == Window1::tr("Contin&ue"))
        state = tr("Recallo: paused");
    else
        state = tr("Recallo: running");
    if (panel_.Score->text().isEmpty())
        return state;
    const QString correct = panel_.Correct->text().isEmpty() ? QStringLiteral("0") : panel_.Correct->text();
    const QString incorrect =
        panel_.Incorrect->text().isEmpty() ? QStringLiteral("0") : panel_.Incorrect->text();
    return state + QLatin1Char('\n') +
           tr("Score %1 (%2 correct, %3 incorrect)").arg(panel_.Score->text(), correct, incorrect);
}

namespace {
// A button's caption without the mark of its mnemonic, which is the
// window's own and means nothing in the tray's menu.
QString shownCaption(const QAbstractButton* button) {
    QString shown = button->text();
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i] == u'&')
            shown.remove(i, 1);  // "&&" keeps one
    return shown;
}
}  // namespace

void RunTray::refresh() {
    TrayIcon* tray = platform().tray;
    if (!shown_ || !tray)
        return;
    Window1* panel = &panel_;
    tray->setItems({
        {shownCaption(panel->MyRun), panel->MyRun->isEnabled(), [panel] { panel->MyRun->click(); }},
        {shownCaption(panel->PauseContinue), panel->PauseContinue->isEnabled(),
         [panel] { panel->PauseContinue->click(); }},
        {QString(), false, {}},
        {tr("Show Control Panel"), true, [] { App().raiseControlPanel(); }},
        {tr("Quit"), true, [] { App().quitApplication(); }},
    });
    tray->setToolTip(toolTip());
}
