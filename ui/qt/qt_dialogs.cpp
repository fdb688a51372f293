#include <QFileDialog>
#include <QStringList>

#include "sys/text.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_window.h"

namespace ui {

namespace {

QString Utf8Path(const std::string& sjis) {
  return QString::fromStdString(sys::SjisToUtf8(sjis)).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// "Text|*.txt;*.csv|All|*.*" as Qt writes it: "Text (*.txt *.csv);;All (*.*)".
QString QtFilter(const std::string& sjisFilter) {
  const QStringList parts = QString::fromStdString(sys::SjisToUtf8(sjisFilter)).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[i] + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> SjisResult(const QString& picked) {
  if (picked.isEmpty()) return std::nullopt;
  return sys::Utf8ToSjis(picked.toStdString());
}

}  // namespace

std::optional<std::string> QtHost::RunFileDialog(const FileDialogRequest& request) {
  QString start = Utf8Path(request.initialDir);
  const QString name = Utf8Path(request.fileName);
  if (name.contains(QLatin1Char('/')) || start.isEmpty())
    start = name.isEmpty() ? start : name;
  else if (!name.isEmpty())
    start += QLatin1Char('/') + name;
  const QString title = QString::fromStdString(sys::SjisToUtf8(request.title));
  const QString filter = QtFilter(request.filter);
  QWidget* parent = activeWindow();
  return SjisResult(request.save ? QFileDialog::getSaveFileName(parent, title, start, filter)
                                 : QFileDialog::getOpenFileName(parent, title, start, filter));
}

std::optional<std::string> QtHost::RunFolderDialog(const std::string& title,
                                                   const std::string& initialDir) {
  return SjisResult(QFileDialog::getExistingDirectory(
      activeWindow(), QString::fromStdString(sys::SjisToUtf8(title)), Utf8Path(initialDir)));
}

}  // namespace ui
