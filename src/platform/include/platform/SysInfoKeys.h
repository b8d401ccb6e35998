// Where the registry names the system information tool, in the order the
// About box asks.
#pragma once

namespace talvo {

// 1: the full path (a command line) of the tool.
inline constexpr char SysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char SysInfoValue[] = "PATH";

// 2: the folder that holds the tool under the name SysInfoProgram.
inline constexpr char SysInfoFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char SysInfoFolderValue[] = "MSINFO";
inline constexpr char SysInfoProgram[] = "\\MSINFO32.EXE";

} // namespace talvo
