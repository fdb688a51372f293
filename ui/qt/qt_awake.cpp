#include "ui/qt/qt_awake.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "sys/text.h"

namespace ui {
namespace {

// How long the login manager may take to answer.
constexpr int kInhibitTimeoutMs = 2000;

// The descriptor of a new "sleep:idle" block from logind, or -1.
int InhibitThroughLogind(const QString& who, const QString& why) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return -1;
  QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                     "org.freedesktop.login1.Manager", "Inhibit");
  call << QString("sleep:idle") << who << why << QString("block");
  const QDBusMessage reply = bus.call(call, QDBus::Block, kInhibitTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
  const QDBusUnixFileDescriptor fd = reply.arguments().first().value<QDBusUnixFileDescriptor>();
  if (!fd.isValid()) return -1;
  // The message's copy closes with it: keep one of our own.
  return ::dup(fd.fileDescriptor());
}

// systemd-inhibit holding the block around a command that waits for ever;
// null when the program is missing or ends at once (nobody to ask).
QProcess* InhibitThroughProgram(const QString& who, const QString& why) {
  const QString program = QStandardPaths::findExecutable("systemd-inhibit");
  if (program.isEmpty()) return nullptr;
  auto* process = new QProcess;
  process->start(program, {"--what=sleep:idle", "--who=" + who, "--why=" + why, "--mode=block", "sleep",
                           "infinity"});
  if (!process->waitForStarted(kInhibitTimeoutMs) || process->waitForFinished(300)) {
    delete process;
    return nullptr;
  }
  return process;
}

void EndHelper(QProcess* process) {
  process->terminate();
  if (!process->waitForFinished(1000)) {
    process->kill();
    process->waitForFinished(1000);
  }
  delete process;
}

}  // namespace

QtAwakeHolds::~QtAwakeHolds() {
  for (const auto& [hold, fd] : descriptors_) ::close(fd);
  for (const auto& [hold, process] : helpers_) EndHelper(process);
}

void QtAwakeHolds::Hold(std::uint64_t hold, const std::string& who, const std::string& why) {
  const QString whoText = QString::fromStdString(sys::SjisToUtf8(who));
  const QString whyText = QString::fromStdString(sys::SjisToUtf8(why));
  if (const int fd = InhibitThroughLogind(whoText, whyText); fd >= 0) {
    descriptors_[hold] = fd;
  } else if (QProcess* process = InhibitThroughProgram(whoText, whyText)) {
    helpers_[hold] = process;
  }
}

void QtAwakeHolds::Release(std::uint64_t hold) {
  if (auto it = descriptors_.find(hold); it != descriptors_.end()) {
    ::close(it->second);
    descriptors_.erase(it);
  }
  if (auto it = helpers_.find(hold); it != helpers_.end()) {
    EndHelper(it->second);
    helpers_.erase(it);
  }
}

}  // namespace ui
