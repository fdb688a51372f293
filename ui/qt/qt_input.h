// The desktop host's QApplication. Every key and mouse event meant for a
// form's window passes through notify once, before Qt delivers (and
// propagates) it: the model sees it first, as the framework delivers it,
// and Qt then handles what the model leaves to the native widget.
#pragma once

#include <QApplication>

class QKeyEvent;
class QWheelEvent;

namespace ui {

struct QtBinding;
class QtFormWindow;
class QtHost;

class QtApplication : public QApplication {
 public:
  QtApplication(int& argc, char** argv, QtHost& host);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // Each returns true when the event is used up and Qt must not see it.
  bool routeKey(QtFormWindow& window, QtBinding& binding, QKeyEvent& event);
  bool routeMouse(QtFormWindow& window, QtBinding& binding, QWidget& receiver, QEvent& event);
  bool routeWheel(QtFormWindow& window, QtBinding& binding, QWheelEvent& event);

  QtHost& m_host;
  const QEvent* m_keyInFlight = nullptr;  // the key event Qt is delivering after us
  const void* m_pressed = nullptr;        // the control the left button went down on
  int m_wheelRest = 0;                    // wheel delta short of a notch
};

}  // namespace ui
