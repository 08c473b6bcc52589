#pragma once
class QMenuBar;
class QWidget;

// The application's menu bar, at the top of the Control Panel and the Setup window.
QMenuBar* makeMenuBar1(QWidget* parent);
// The Help window's menu bar.
QMenuBar* makeMenuBar2(QWidget* parent);
