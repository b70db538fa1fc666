// PlatformText.h: how the game's texts (bytes from its files and templates) become Qt strings.
#pragma once

#include <QString>
#include <QUtf8StringView>

#include <string_view>

namespace platform {

// UTF-8 when the bytes are valid UTF-8, else Latin-1 (puzzle books from older systems), the
// same reading as DeviceContext::drawText gives them.
inline QString DecodeText(std::string_view text) {
  const auto size = static_cast<qsizetype>(text.size());
  if (QUtf8StringView(text.data(), size).isValidUtf8()) return QString::fromUtf8(text.data(), size);
  return QString::fromLatin1(text.data(), size);
}

}  // namespace platform
