// The Qt host for tests: one QApplication for the whole binary (offscreen),
// a fresh application object per test, and native input sent straight to
// the widgets as the window system would deliver it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "ui/application.h"
#include "ui/qt/qt_host.h"

// The process's QtHost. REQUIRES: the test environment is set up.
ui::QtHost& TestHost();

class QtHostTest : public ::testing::Test {
 protected:
  void SetUp() override { ui::Init(TestHost()); }
  void TearDown() override { ui::Shutdown(); }

  // Delivers what is pending: Qt's events, queued messages, paints, sync.
  static void Settle() { ui::Application->ProcessMessages(); }

  template <class W>
  static W* Native(const ui::TControl& control) {
    return qobject_cast<W*>(TestHost().NativeWidget(control));
  }

  // A left click at a point of the widget.
  static void Click(QWidget* widget, QPoint at) {
    const QPoint global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
  }

  // A key pressed and released on the widget.
  static void PressKey(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
  }
};
