#include "engine/core/Check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine::detail {

bool CheckFailed(std::string_view file, int line, std::string_view condition) {
  // The path from the source root (its first top folder) finds the line and keeps the line short.
  std::size_t from = std::string_view::npos;
  for (std::string_view root : {"/engine/", "/game/", "/app/", "/tests/", "/bench/"})
    from = std::min(from, file.find(root));
  if (from != std::string_view::npos) file.remove_prefix(from + 1);
  std::string text(file);
  text += ':';
  text += std::to_string(line);
  text += ": check failed: ";
  text += condition;
  Log::Error(text);
  return false;
}

void EmptyRefDereferenced(const std::type_info& type) {
  // Straight to stderr, as an assert does: the log's echo may be off, and nothing runs after this.
  std::fprintf(stderr, "an empty Ref<%s> was dereferenced: its object is gone or was never set\n",
               TypeDisplayName(type).c_str());
  std::abort();
}

}  // namespace engine::detail
