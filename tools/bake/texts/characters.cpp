/*
 * Collects the characters that need a glyph, each with the first place it was found. Content files
 * are read whole, code files only between quotes, and both go line by line through `AddLine`,
 * which decodes UTF-8 and numeric escapes. Printable ASCII is put in beforehand, so `AddLine` can
 * pass over it.
 */
#include "bake/texts/characters.h"

#include "bake/core/files.h"
#include "bake/core/text.h"

#include <bit>

namespace Kavren::Bake {

namespace {

using Characters = std::map<char32_t, Location>;

constexpr char32_t kByteOrderMark = 0xFEFF;

/// Takes one multi-byte UTF-8 sequence off the front of `text`.
char32_t TakeUtf8(std::string_view& text, const Location& at) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading ones of the first byte give the length. For E2 82 AC that is 3; the mask 0F
    // leaves 2, and six bits from each further byte make 20AC, the euro sign. A stray continuation
    // byte counts as 1 and is refused.
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size())
        throw ContentError(at, "this is not UTF-8");
    char32_t character = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            throw ContentError(at, "this is not UTF-8");
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length);
    return character;
}

/// The character that an escape at the front of `text` spells, in the manner of C++, YAML or XML; else 0.
char32_t Escaped(std::string_view text) {
    std::uint32_t value = 0;
    // `from_chars` stops at the first character that is not a digit, such as the ";" in "&#8217;",
    // and leaves `value` at 0 if there is no digit at all.
    const auto read = [&](std::string_view digits, int base) {
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    };
    if (text.starts_with("\\u"))
        read(text.substr(2, 4), 16);
    else if (text.starts_with("&#x"))
        read(text.substr(3), 16);
    else if (text.starts_with("&#"))
        read(text.substr(2), 10);
    return value;
}

void AddLine(Characters& characters, std::string_view line, const std::string& file, int number) {
    while (!line.empty()) {
        char32_t character = 0;
        if (static_cast<unsigned char>(line[0]) >= 0x80) {
            character = TakeUtf8(line, {file, number});
        } else {
            character = line[0] == '\\' || line[0] == '&' ? Escaped(line) : 0;
            // Only the backslash or ampersand is taken off. The rest of the escape follows as
            // plain ASCII, which the test below ignores.
            line.remove_prefix(1);
        }
        // Below A0 lie ASCII, which is in the map already, and control characters, which have no
        // glyph. `emplace` keeps the earlier place if the character is known.
        if (character >= 0xA0 && character != kByteOrderMark)
            characters.emplace(character, Location{file, number});
    }
}

} // namespace

Characters CharactersInUse(const Context& context) {
    Characters characters;
    for (char32_t character = ' '; character <= '~'; ++character)
        characters.emplace(character, Location{"content"});

    for (const char* folder : {"texts", "tables", "templates", "parts"}) {
        for (const Source& source : context.Sources(folder, "")) {
            int number = 0;
            for (const std::string_view line : Split(source.text, '\n'))
                AddLine(characters, line, source.file, ++number);
        }
    }
    for (const std::filesystem::path& path : FilesBelow(context.GetOptions().code)) {
        if (path.extension() != ".cpp" && path.extension() != ".h")
            continue;
        const std::string text = ReadFile(path);
        int number = 0;
        for (const std::string_view line : Split(text, '\n')) {
            ++number;
            // From the first quote to the last: a glyph too many costs less than a C++ lexer.
            if (const std::size_t first = line.find('"'); first != line.npos)
                AddLine(characters, line.substr(first, line.rfind('"') - first), path.string(), number);
        }
    }
    return characters;
}

} // namespace Kavren::Bake
