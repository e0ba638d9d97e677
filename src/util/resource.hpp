#pragma once

#include "util/types.hpp"

/// The base of everything that is loaded or stored by a path or a name.
class Resource {
public:
  Resource() = default;
  Resource(const Resource&) = default;
  Resource(Resource&&) = default;
  Resource& operator=(const Resource&) = default;
  Resource& operator=(Resource&&) = default;
  virtual ~Resource() = default;

  const Str& get_path() const { return m_path; }
  virtual void set_path(const Str& path) { m_path = path; }

  /// Whether the resource was derived in code, as a rotated sprite is, rather than loaded.
  bool is_generated() const { return m_generated; }
  void set_generated(bool generated) { m_generated = generated; }

private:
  Str m_path;
  bool m_generated = false;
};
