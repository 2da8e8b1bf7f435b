#pragma once
// The program's version; its one home is the project's VERSION in the top CMakeLists.txt.
namespace horalog {

inline constexpr const char *kVersion = HORALOG_VERSION;

} // namespace horalog
