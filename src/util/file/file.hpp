#pragma once

#include "util/resource.hpp"

/// The whole content of one file or archive entry.
struct File : Resource {
  Bytes data;

  File() = default;
  File(const Str& path, Bytes bytes) : data(std::move(bytes)) { Resource::set_path(path); }
};
