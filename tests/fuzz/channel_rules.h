// The rules the judges' channels must keep, checked on the bytes a run wrote there: the jury's
// text (judgemessage.txt, ejudge's and testlib's standard error), CMS's standard error and score,
// testlib's XML report and PC^2's XML result. Shared by the fuzz target over the jury's channels
// and its unit test.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace channel_rules {

// The first place where bytes break a rule, and what is wrong there; none when `what` is null.
struct Fault {
  const char* what = nullptr;
  std::size_t offset = 0;

  explicit operator bool() const { return what != nullptr; }
};

// Well-formed UTF-8 as Unicode defines it: no overlong form, no surrogate, nothing past
// U+10FFFF, no lone continuation byte, no truncated sequence.
Fault StrictUtf8(std::string_view bytes);

// The jury's text: strict UTF-8 with no control character but LF and TAB (U+007F among them)
// and none of the hidden characters (platform/hidden_characters.h: the C1 controls, the
// bidirectional controls, the characters a screen shows as nothing...), which the quoting rule
// escapes.
Fault JuryText(std::string_view bytes);

// CMS's standard error: strict UTF-8 whose every line starts with "translate:" or
// "ADMIN_MESSAGE:", with no control character but the tab and nothing from U+007F to U+00BF,
// which CMS refuses in a message.
Fault CmsStandardError(std::string_view bytes);

// CMS's standard output after exit status 0: exactly one line, a number (digits, a point and
// digits).
Fault CmsScore(std::string_view bytes);

// BOCA's compare output: the jury's text, ended by a line feed, whose last line BOCA shows whole:
// at most 180 bytes once BOCA has escaped it (& < > " ' ` as HTML entities, a backslash doubled),
// which with its longest prefix, "(Presentation error)", is BOCA's cut of 200 bytes.
Fault BocaOutput(std::string_view bytes);

// The encodings the judges' XML files declare: testlib's windows-1251, PC^2's UTF-8.
enum class XmlEncoding { Windows1251, Utf8 };

// The result element as an XML processor hands it over: each attribute's name and value, and the
// text, with references replaced (as UTF-8), line ends normalized to LF and, in attribute values,
// TAB, LF and CR to a blank. Other bytes stay as they are.
struct XmlElement {
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;

  // The attribute's value, or null when the element has none of that name.
  const std::string* Attribute(std::string_view name) const;
};

// An XML report well-formed as its declaration says: the declaration of version 1.0 in
// `encoding`, one result element (no children) with quoted attributes among them the outcome,
// text and attribute values holding no raw '<' and no '&' but the five named entities and
// numeric references to characters, no byte below 0x20 but TAB, LF and CR, and only characters
// the encoding defines (windows-1251: all bytes but 0x98; UTF-8: strict UTF-8 without U+FFFE and
// U+FFFF); blanks alone after the element. Where it is well-formed and `element` is not null,
// `*element` is what it holds.
Fault XmlReport(std::string_view xml, XmlEncoding encoding, XmlElement* element = nullptr);

// testlib's XML report: XmlReport in windows-1251.
Fault XmlReport(std::string_view xml);

}  // namespace channel_rules
