// Bytes of a judged file shown to the jury: printable ASCII as it is, everything else escaped,
// so that a hostile or mis-encoded line can reach a terminal, HTML or JSON safely.
#pragma once

#include <string>
#include <string_view>

namespace checker::jury {

// `bytes` of a judged file in single quotes, at most `limit` of them then "...": the bytes from
// 128 on as the code page 866 characters they are, in UTF-8; \t for a TAB, \' and \\; \xNN for
// any other control byte.
std::string Quoted(std::string_view bytes, std::size_t limit = 60);

// A name (a file's, a folder's) for display: as it is, but its control characters and the
// bytes that are no UTF-8 shown as \xNN.
std::string Shown(std::string_view name);

// `text` for HTML and XML: &, <, >, " and ' as references.
std::string EscapedForMarkup(std::string_view text);

// `text` as a JSON string, quotes included: ", \ and the control characters escaped.
std::string JsonString(std::string_view text);

}  // namespace checker::jury
