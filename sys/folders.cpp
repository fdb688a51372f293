#include "sys/folders.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <unistd.h>

#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace sys {
namespace {

// The value of an environment variable; "" when unset.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// $HOME, else the home folder of the user's account entry (UTF-8).
std::string NativeHomeDir() {
  std::string home = Env("HOME");
  if (home.empty()) {
    if (const passwd* entry = getpwuid(getuid())) home = entry->pw_dir;
  }
  return home;
}

// A UTF-8 folder as the program's text, without trailing slashes.
std::string ProgramPath(std::string native) {
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  return Utf8ToSjis(native);
}

// The variable's value when it holds an absolute path, else "".
std::string AbsoluteEnv(const char* name) {
  std::string value = Env(name);
  return value.starts_with('/') ? value : "";
}

// The folder of key (as "XDG_DESKTOP_DIR=") in the contents of
// user-dirs.dirs, "$HOME" expanded; "" when absent.
std::string FolderFromUserDirs(const std::string& contents, std::string_view key, const std::string& home) {
  size_t start = 0;
  while (start < contents.size()) {
    size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    std::string_view line(contents.data() + start, end - start);
    start = end + 1;
    if (!line.starts_with(key)) continue;
    line.remove_prefix(key.size());
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
    if (line.starts_with("$HOME")) return home + std::string(line.substr(5));
    return line.starts_with('/') ? std::string(line) : "";
  }
  return "";
}

// The user's folder of key in user-dirs.dirs (UTF-8), "" when not named there.
std::string UserDir(std::string_view key) {
  const std::string home = NativeHomeDir();
  const std::string configHome = AbsoluteEnv("XDG_CONFIG_HOME");
  const std::string userDirs = (configHome.empty() ? home + "/.config" : configHome) + "/user-dirs.dirs";
  const std::optional<std::string> contents = ReadWholeFile(Utf8ToSjis(userDirs));
  return contents ? FolderFromUserDirs(*contents, key, home) : "";
}

}  // namespace

std::string ExeDir() {
  std::string folder = Env("TAVRIN_HOME");
  if (folder.empty()) {
    const std::string dataHome = AbsoluteEnv("XDG_DATA_HOME");
    folder = (dataHome.empty() ? NativeHomeDir() + "/.local/share" : dataHome) + "/tavrin";
  }
  const std::string path = ProgramPath(folder);
  ForceDirectories(path);
  return path;
}

std::string ResourceDir() {
  const std::string fromEnv = Env("TAVRIN_RESOURCES");
  if (!fromEnv.empty()) return ProgramPath(fromEnv);
  char exe[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length > 0) {
    std::string installed(exe, static_cast<size_t>(length));
    installed = installed.substr(0, installed.rfind('/')) + "/../share/tavrin";
    char resolved[PATH_MAX];
    if (realpath(installed.c_str(), resolved) != nullptr) {
      const std::string path = ProgramPath(resolved);
      if (DirectoryExists(path)) return path;
    }
  }
  // Compiled as a narrow literal, so already the program's text.
  return TAVRIN_SOURCE_RESOURCES;
}

std::string HomeDir() { return ProgramPath(NativeHomeDir()); }

std::string DesktopDir() {
  const std::string home = NativeHomeDir();
  const std::string named = UserDir("XDG_DESKTOP_DIR=");
  const std::string desktop = named.empty() ? home + "/Desktop" : named;
  return ProgramPath(DirectoryExists(Utf8ToSjis(desktop)) ? desktop : home);
}

std::string DocumentsDir() {
  const std::string home = NativeHomeDir();
  for (const std::string& folder : {UserDir("XDG_DOCUMENTS_DIR="), home + "/Documents"}) {
    if (!folder.empty() && DirectoryExists(Utf8ToSjis(folder))) return ProgramPath(folder);
  }
  return ProgramPath(home);
}

std::string VirtualStoreDir() { return ""; }

}  // namespace sys
