/*
 * Runs the host's file and folder dialogs with Qt's QFileDialog. Titles, paths and filters come in
 * as Shift-JIS, are converted for Qt on the way in, and the picked path is converted back; a
 * cancelled dialog gives nullopt. Both dialogs get the same proxy model over their file list,
 * which rewrites the time and folder texts before the dialog is shown.
 */
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStringList>
#include <QTreeView>

#include "sys/text.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_window.h"

namespace ui {

namespace {

// The backslashes are replaced after decoding, because the second byte of a two-byte Shift-JIS
// character can itself be 0x5C.
QString Utf8Path(const std::string& sjis) {
  return QString::fromStdString(sys::SjisToUtf8(sjis)).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// "Text|*.txt;*.csv|All|*.*" as Qt writes it: "Text (*.txt *.csv);;All (*.*)".
QString QtFilter(const std::string& sjisFilter) {
  const QStringList parts = QString::fromStdString(sys::SjisToUtf8(sjisFilter)).split(QLatin1Char('|'));
  QStringList filters;
  // Parts are taken in pairs, and a last text without a pattern is left out: "Text|*.txt|All"
  // gives just "Text (*.txt)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[i] + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

// An empty path means nothing was picked; the callers' value(0) gives one when the selection list
// is empty.
std::optional<std::string> SjisResult(const QString& picked) {
  if (picked.isEmpty()) return std::nullopt;
  return sys::Utf8ToSjis(picked.toStdString());
}

// The dialog's file list as a Japanese user reads it: the time of change as
// "2026/12/10 14:05" (the file model writes it in the system's locale,
// English without one), a folder's kind as "フォルダ".
class JapaneseFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // Column numbers of QFileSystemModel, whose order is name, size, kind, time of change.
  static constexpr int kKindColumn = 2;
  static constexpr int kChangedColumn = 3;

  static QString Changed(const QDateTime& time) {
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(time, QStringLiteral("yyyy/MM/dd HH:mm"));
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Only the displayed text is replaced; icons, alignment and the other roles come from the file
    // model unchanged.
    if (files && role == Qt::DisplayRole) {
      const QModelIndex source = mapToSource(index);
      if (index.column() == kChangedColumn) return Changed(files->lastModified(source));
      if (index.column() == kKindColumn && files->isDir(source)) return QStringLiteral("フォルダ");
    }
    return QIdentityProxyModel::data(index, role);
  }
};

// Shows the Japanese file list, its time column wide enough for its heading
// and a time, the dialog widened by what that column gained.
void ShowJapaneseFileList(QFileDialog& dialog) {
  dialog.setProxyModel(new JapaneseFileList(&dialog));
  auto* view = dialog.findChild<QTreeView*>();
  if (!view) return;
  QHeaderView* header = view->header();
  const int column = JapaneseFileList::kChangedColumn;
  // The header has no such section when the model shows fewer columns, and resizing it would be
  // invalid.
  if (column >= header->count()) return;
  const QFontMetrics text(view->font());
  const QFontMetrics heading(header->font());
  const QString sample = JapaneseFileList::Changed(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
  const int padding = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin) + text.averageCharWidth() * 2;
  const int wanted = std::max(text.horizontalAdvance(sample),
                              heading.horizontalAdvance(dialog.proxyModel()->headerData(column, Qt::Horizontal).toString()) +
                                  view->style()->pixelMetric(QStyle::PM_HeaderMarkSize)) +
                     padding;
  const int gain = wanted - header->sectionSize(column);
  // The column is only ever widened. With a section of 100 pixels and 140 wanted, the gain is 40
  // and an 800 pixel wide dialog becomes 840.
  if (gain <= 0) return;
  header->resizeSection(column, wanted);
  dialog.resize(dialog.width() + gain, dialog.height());
}

}  // namespace

std::optional<std::string> QtHost::RunFileDialog(const FileDialogRequest& request) {
  QString start = Utf8Path(request.initialDir);
  const QString name = Utf8Path(request.fileName);
  // A file name with a folder in it wins over initialDir: "D:\b.txt" starts at "D:/b.txt" whatever
  // the folder. A bare name is appended, so "C:\work" and "a.txt" give "C:/work/a.txt"; without a
  // folder the name stands alone.
  if (name.contains(QLatin1Char('/')) || start.isEmpty())
    start = name.isEmpty() ? start : name;
  else if (!name.isEmpty())
    start += QLatin1Char('/') + name;
  QFileDialog dialog(activeWindow(), QString::fromStdString(sys::SjisToUtf8(request.title)), start,
                     QtFilter(request.filter));
  if (request.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
  } else {
    // Only opening demands an existing file; a save may name a new one.
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  ShowJapaneseFileList(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return SjisResult(dialog.selectedFiles().value(0));
}

std::optional<std::string> QtHost::RunFolderDialog(const std::string& title,
                                                   const std::string& initialDir) {
  QFileDialog dialog(activeWindow(), QString::fromStdString(sys::SjisToUtf8(title)), Utf8Path(initialDir));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  ShowJapaneseFileList(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return SjisResult(dialog.selectedFiles().value(0));
}

}  // namespace ui
