// UserFiles.h: where the studio offers a teacher's own files (word lists, PDFs).
#pragma once

#include <QString>

#include <string>

namespace lexigrid::studio {

// The folder the file dialogs open on for the teacher's own files: the desktop's Documents
// folder when there is one, else the home folder. Never the working folder, which is the
// game's hidden data folder while the studio runs.
QString UserFilesFolder();

// The PDF name offered for a puzzle titled title (Latin-1), in folder: the title with each
// '/' and '\' a '-', since a title is no path, and "puzzle" for an empty title, plus ".pdf".
QString PdfPathFor(const QString& folder, const std::string& title);

}  // namespace lexigrid::studio
