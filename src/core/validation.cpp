/*
 * Hashes the executable and the archive whole, as found under `kvt::cur_dir`.
 */
#include "core/validation.hpp"

#include "core/paths.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"
#include "util/sha256.hpp"

void init_validation_info() {
  kvt::exe_sha256 = sha256_str(mem_from_file(kvt::cur_dir + "KVT.elf64"));
  // If this read throws, the executable's digest is already stored but nothing has been logged.
  kvt::archive_sha256 = sha256_str(mem_from_file(kvt::cur_dir + kvt::archive_file_name));
  log_info("game executable SHA256: {}", kvt::exe_sha256);
  log_info("game resources.zip SHA256: {}", kvt::archive_sha256);
}
