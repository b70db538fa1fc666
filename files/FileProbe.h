// FileProbe.h: the checks made before a game file is opened, each answering true or false.
#pragma once

#include <string>

namespace lexigrid {

// The file exists and can be opened for reading and writing. A file without any write
// permission bit counts as read-only and gives false for every user, root included.
// A name that is not a plain file name of this folder (see SafeFileName.h) gives false.
bool ProbeFile(const std::string& name);

// The file now exists and is empty. False for a read-only file and for an unsafe name.
bool CreateEmptyFile(const std::string& name);

// The probe before openForReplacing, which never empties what it may replace: an existing
// file is left as it is and must be a writable file (a read-only one gives false); for a
// missing one the folder must accept a new file. Neither creates anything under name: the
// trial file is made beside it and removed again. An unsafe name gives false.
bool PrepareForReplacing(const std::string& name);

// The system answers that no file, folder or link has this name. A name it cannot answer
// for (a failing disk, no search right on the folder) is not missing.
bool FileIsMissing(const std::string& name);

}  // namespace lexigrid
