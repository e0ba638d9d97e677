#include "core/resources.hpp"

#include "core/paths.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/json-util.hpp"
#include "util/log.hpp"
#include "util/str-util.hpp"

namespace {

Str resource_folder() {
  return with_forward_slashes(kvt::cur_dir + kvt::os_resources_dir);
}

bool climbs_up(const Str& name) {
  // The system would read a name only up to its first zero byte.
  return ("/" + name + "/").find("/../") != Str::npos || name.find('\0') != Str::npos;
}

File load_from_folder(const Str& name) {
  const Str path = resource_folder() + name;
  kvt::require(!climbs_up(name), "error while opening file \"{}\": a resource name may not hold \"..\"", path);
  return {path, mem_from_file(path)};
}

/// Why the last `init_archive` left no archive; empty while one is open or none was asked for.
Str archive_opening_error;

} // namespace

void init_archive() {
  try {
    kvt::archive = std::make_unique<Archive>(kvt::cur_dir + kvt::archive_file_name);
    archive_opening_error.clear();
    log_info("ресурсы будут грузиться из архива \"{}\"", kvt::archive->get_path());
    return;
  } catch (const kvt::Error& error) {
    log_error("ошибка при чтении архива игры: {}", error.what());
    archive_opening_error = error.message();
  } catch (const std::exception& error) {
    log_error("неизвестная ошибка при чтении архива игры");
    archive_opening_error = error.what();
  } catch (...) {
    log_error("неизвестная ошибка при чтении архива игры");
    archive_opening_error = "unknown error";
  }
  kvt::archive.reset();
  log_info("ресурсы будут грузиться с диска из папки \"{}\"", kvt::os_resources_dir);
}

Snapshot save_archive_opening_error() {
  return Snapshot(archive_opening_error);
}

void restore_archive_opening_error(const Snapshot& saved) {
  archive_opening_error = saved.get<Str>();
}

bool resources_opened() {
  return kvt::archive || !archive_opening_error.empty();
}

File load_res(const Str& name) {
  Str archive_error = "unknown error";
  try {
    kvt::require(kvt::archive, "kvt::archive не инициализирован");
    return kvt::archive->get_file(name);
  } catch (const kvt::Error& error) {
    log_debug("Ошибка при загрузке ресурса \"{}\" из архива: {}", name, error.what());
    // Without the archive, what kept it shut is the cause.
    archive_error = kvt::archive || archive_opening_error.empty() ? error.message() : archive_opening_error;
  } catch (const std::exception& error) {
    log_error("не удалось загрузить ресурс \"{}\" из архива", name);
    archive_error = error.what();
  } catch (...) {
    log_error("не удалось загрузить ресурс \"{}\" из архива", name);
  }
  // The folder is only the fallback: when it fails too, the archive's error is the one that tells what is wrong.
  try {
    return load_from_folder(with_forward_slashes(name));
  } catch (const kvt::Error& error) {
    kvt::fail("{}\n  from the archive: {}", error.message(), archive_error);
  }
}

json load_json_res(const Str& name) {
  return json_parse(load_res(name).data, fmt::format("resource \"{}\"", name));
}

Strs get_all_res_names(bool with_dirs) {
  if (kvt::archive)
    return kvt::archive->get_all_names(with_dirs);

  log_warning("не удалось получить все имена ресурсов из архива.\nПопытка получить их из ОС...");
  const Str root = resource_folder();
  Strs names = list_files_recursive(root);
  for (Str& name : names)
    name = with_forward_slashes(name.substr(root.size()));
  return names;
}
