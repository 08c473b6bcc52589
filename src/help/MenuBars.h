#pragma once
// Names as in docs/GLOSSARY.md.
class QMenuBar;
class QWidget;

// The application's menu bar, at the top of the Control Panel and the Setup window.
QMenuBar* makeMenuBar1(QWidget* parent);
// The Help window's menu bar.
QMenuBar* makeMenuBar2(QWidget* parent);

// Deletes the menu items the bars share, once no window shows them, so the
// next bar starts from items as at start-up.
void forgetSharedMenuItems();
