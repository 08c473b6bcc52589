/*
 * Gives the program's TrayIcon interface a Qt form: one process-wide QtTrayIcon, made on first
 * use, owns a QSystemTrayIcon and its context QMenu. setItems keeps the menu's QActions in step
 * with a list of items, reusing actions by position, and a triggered action runs whatever item
 * sits at its index at that moment. A left-click (Trigger) on the icon runs the action given to
 * onActivated.
 */
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <memory>

#include "platform/Platform.h"

namespace {

class QtTrayIcon final : public TrayIcon {
public:
    void setVisible(bool visible) override {
        // Hiding an icon that was never made does nothing, so no icon or menu is created just to
        // stay hidden.
        if (!visible && !icon_)
            return;
        make();
        icon_->setVisible(visible);
    }

    void setToolTip(const QString& text) override {
        make();
        icon_->setToolTip(text);
    }

    // Actions are updated in place, so an open menu stays open.
    void setItems(const QList<Item>& items) override {
        make();
        QList<QAction*> actions = menu_->actions();
        // Surplus actions are deleted from the end; for example, 5 actions and 3 items leave
        // actions 0 to 2 to be updated.
        while (actions.size() > items.size())
            delete actions.takeLast();
        for (qsizetype i = 0; i < items.size(); ++i) {
            QAction* action = i < actions.size() ? actions[i] : nullptr;
            if (!action) {
                action = menu_->addAction(QString());
                // The slot captures the index, not the item, so a later setItems that changes item
                // i's action needs no new connection.
                QObject::connect(action, &QAction::triggered, menu_.get(), [this, i] {
                    // A copy: the action may replace the items while it runs.
                    const std::function<void()> run = i < items_.size() ? items_[i].action : nullptr;
                    if (run)
                        run();
                });
                actions.append(action);
            }
            // An item with empty text shows as a separator.
            action->setSeparator(items[i].text.isEmpty());
            action->setText(items[i].text);
            action->setEnabled(items[i].enabled);
        }
        items_ = items;
    }

    void onActivated(std::function<void()> action) override { activated_ = std::move(action); }

private:
    void make() {
        if (icon_)
            return;
        menu_ = std::make_unique<QMenu>();
        // Gone before the application object, while the desktop is still there.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] {
            icon_.reset();
            menu_.reset();
        });
        // The application's icon may not be set yet this early at start.
        const QIcon appIcon = QGuiApplication::windowIcon();
        icon_ = std::make_unique<QSystemTrayIcon>(appIcon.isNull() ? QIcon(QStringLiteral(":/recallo.png"))
                                                                   : appIcon);
        icon_->setContextMenu(menu_.get());
        QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger && activated_)
                                 activated_();
                         });
    }

    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    QList<Item> items_;
    std::function<void()> activated_;
};

}  // namespace

TrayIcon& qtTrayIcon() {
    static QtTrayIcon tray;
    return tray;
}
