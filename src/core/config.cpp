/*
 * Defines the shared settings object, where the full JSON type is known.
 */
#include "core/config.hpp"

#include <nlohmann/json.hpp>

json kvt::config;
