#pragma once
#include <QObject>

#include "control_panel/Window1.h"

class TrayIcon;

// The tray icon, where the desktop has a tray and the user wants one: its
// menu works the run as the Control Panel's buttons do (enabled the same
// way), shows the Control Panel and quits; its tooltip tells the run's
// state and score.
class RunTray final : public QObject {
    Q_OBJECT
public:
    // Lives as long as the Control Panel.
    explicit RunTray(Window1& panel);
    ~RunTray() override;

    // Shows or hides the icon as the setting says.
    void followSetting();
    // The tooltip as it is now.
    QString toolTip() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    Window1& panel_;
    bool shown_ = false;
};

// Shows or hides the tray icon of the running program as the setting says.
void trayIconFollowsSetting();
