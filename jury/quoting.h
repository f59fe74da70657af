// Bytes of a judged file or a name shown to the jury by the checker's one quoting rule (the
// jury's reason), with the framing a view adds on top of it: markup references for HTML, string
// escapes for JSON, and raw paths for scripts.
#pragma once

#include <string>
#include <string_view>

namespace checker::jury {

// A line of a judged file as the checker's messages quote it: from its first non-blank, in single
// quotes, cut after 60 bytes (never inside a character) with "..." after the closing quote;
// well-formed UTF-8 as it is, other bytes as \xNN, controls and invisible characters escaped.
std::string Quoted(std::string_view line);

// A name (a file's, a folder's, a test's) by the same rule without quotes, cut after 255 bytes.
std::string Shown(std::string_view name);

// `text` for HTML and XML: &, <, >, " and ' as references.
std::string EscapedForMarkup(std::string_view text);

// `text` as a JSON string, quotes included: ", \ and the control characters escaped. The bytes
// must be well-formed UTF-8 (the quoting rule's text always is).
std::string JsonString(std::string_view text);

// Whether `bytes` are well-formed UTF-8 (by the one decoder).
bool IsUtf8(std::string_view bytes);

// `bytes` in base64 (RFC 4648, with padding).
std::string Base64(std::string_view bytes);

}  // namespace checker::jury
