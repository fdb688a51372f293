#include "core/shell_operation.h"

#include <cerrno>

#include "sys/fs.h"
#include "sys/shell.h"
#include "sys/text.h"
#include "ui/application.h"
#include "ui/form.h"

namespace tavrin {
namespace {

// Position after the last path separator of path ('/' or '\' that is not
// the trail byte of a double-byte character); 0 when there is none.
size_t NameStart(const std::string& path) {
  size_t start = 0;
  for (size_t i = 0; i < path.size(); i += static_cast<size_t>(sys::SjisCharLength(path, i))) {
    if (path[i] == '/' || path[i] == '\\') start = i + 1;
  }
  return start;
}

// target, or when it exists the first free "stem (n).ext" beside it.
std::string FreeName(const std::string& target) {
  const size_t nameStart = NameStart(target);
  size_t dot = target.rfind('.');
  if (dot == std::string::npos || dot <= nameStart) dot = target.size();
  std::string candidate = target;
  for (int n = 2; sys::FileExists(candidate) || sys::DirectoryExists(candidate); ++n) {
    candidate = target.substr(0, dot) + " (" + std::to_string(n) + ")" + target.substr(dot);
  }
  return candidate;
}

// Copies or moves source to target, creating the target's folder. An
// existing target is kept (a free name is taken) with renameOnCollision,
// replaced with replace, else the source is not done. A replaced target is
// put aside first and comes back when the operation fails.
sys::IoStatus CopyOrMove(bool copy, const std::string& source, std::string target, bool renameOnCollision,
                         bool replace) {
  const size_t folderEnd = NameStart(target);
  if (folderEnd > 1) {
    if (const sys::IoStatus made = sys::ForceDirectories(target.substr(0, folderEnd - 1)); !made) return made;
  }
  const bool exists = sys::FileExists(target) || sys::DirectoryExists(target);
  std::string aside;
  if (exists && renameOnCollision) {
    target = FreeName(target);
  } else if (exists && !replace) {
    return sys::IoStatus::Failed(EEXIST);
  } else if (exists) {
    aside = FreeName(target + ".old");
    if (const sys::IoStatus moved = sys::MovePath(target, aside); !moved) return moved;
  }
  const sys::IoStatus done = copy ? sys::CopyPath(source, target) : sys::MovePath(source, target);
  if (!aside.empty()) {
    if (done) {
      sys::DeletePath(aside);
    } else {
      sys::MovePath(aside, target);
    }
  }
  return done;
}

}  // namespace

TShfOperation::TShfOperation(ui::TForm* owner, std::string name)
    : ui::TComponent(std::move(name)), owner_(owner) {
  if (owner_) owner_->RegisterComponent(this);
}

TShfOperation::~TShfOperation() {
  if (owner_) owner_->UnregisterComponent(this);
}

int TShfOperation::Execute() {
  if (FromFFList.Count() == 0) {
    ui::Application->ShowException("ShfOperation:ﾌｧｲﾙが指定されていません.");
    return -1;
  }
  // With MUILIDESTFILES each source has its own target.
  if (Options.MUILIDESTFILES && ToFiles.Count() == 0) {
    ui::Application->ShowException("ShfOperation:ﾀｰｹﾞｯﾄが指定されていません.");
    return -1;
  }
  // Each source in turn.
  int result = 0;
  for (int i = 0; i < FromFFList.Count(); ++i) {
    const std::string& source = FromFFList[i];
    sys::IoStatus done;
    if (OperationF == foDELETE) {
      done = sys::DeletePath(source);
    } else {
      // The target: given per source, the new name of a rename, or the
      // source's name in the target folder.
      std::string target;
      if (Options.MUILIDESTFILES) {
        target = i < ToFiles.Count() ? ToFiles[i] : "";
      } else if (OperationF == foRENAME) {
        target = ToFolder;
      } else if (!ToFolder.empty() && NameStart(source) < source.size()) {
        target = ToFolder + "/" + source.substr(NameStart(source));
      }
      done = target.empty() ? sys::IoStatus::Failed(EINVAL)
                            : CopyOrMove(OperationF == foCOPY, source, target, Options.RENAMEONCOLLISION,
                                         Options.NOCONFIRMATION);
    }
    if (!done && result == 0) result = done.Error();
  }
  return result;
}

}  // namespace tavrin
