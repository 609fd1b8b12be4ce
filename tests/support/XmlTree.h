/*
 * Parses by recursive descent over a single position that only moves forward. Document steps over
 * an XML declaration and reads the root through Element, which calls itself for each child and
 * uses CharacterData for both attribute values and text. The first false result ends the whole
 * parse, so a caller gets a complete tree or nothing. Comments, CDATA sections and a DOCTYPE are
 * refused, because a name must follow each "<" that opens an element.
 */
#pragma once

// A small XML reader for the tests: it takes a document only when it is well formed (one
// root, matched tags, quoted and unique attributes, known entities, no stray "<" or "&")
// and gives its elements as a tree.

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvik::testing {

struct XmlElement {
    std::string Name;
    std::map<std::string, std::string> Attributes;
    // The character data directly inside, entities resolved.
    std::string Text;
    std::vector<XmlElement> Children;

    // A missing attribute and an empty one both give an empty string; look in Attributes to tell
    // them apart.
    std::string Attribute(const std::string& name) const
    {
        const auto found = Attributes.find(name);
        return found == Attributes.end() ? std::string() : found->second;
    }
    // This element and all below it called `name`, in document order.
    std::vector<const XmlElement*> All(const std::string& name) const
    {
        // The pointers lead into this tree, so it must outlive the result and its Children must
        // not change meanwhile.
        std::vector<const XmlElement*> found;
        Collect(name, found);
        return found;
    }

private:
    void Collect(const std::string& name, std::vector<const XmlElement*>& found) const
    {
        if (Name == name)
            found.push_back(this);
        for (const XmlElement& child : Children)
            child.Collect(name, found);
    }
};

// Holds only a view, so the text must outlive the reader. Make a new reader for each document.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : text_(text) { }

    std::optional<XmlElement> Document()
    {
        // The declaration must be at the very start, and its contents are not checked.
        if (text_.substr(0, 5) == "<?xml") {
            const std::size_t end = text_.find("?>");
            if (end == std::string_view::npos)
                return std::nullopt;
            at_ = end + 2;
        }
        SkipSpace();
        XmlElement root;
        if (!Element(root))
            return std::nullopt;
        SkipSpace();
        // Only white space may follow the root: "<a/><b/>" stops at 4 of 8 characters and is
        // refused.
        if (at_ != text_.size())
            return std::nullopt;
        return root;
    }

private:
    // The cast keeps the argument in range for isalpha, which is undefined for negative values.
    static bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }
    static bool NameChar(char c)
    {
        return NameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    }

    void SkipSpace()
    {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
    }

    // Takes the longest run of name characters and stops on the first other one; on failure the
    // position has not moved.
    bool Name(std::string& name)
    {
        if (at_ >= text_.size() || !NameStart(text_[at_]))
            return false;
        const std::size_t start = at_;
        while (at_ < text_.size() && NameChar(text_[at_]))
            ++at_;
        name = std::string(text_.substr(start, at_ - start));
        return true;
    }

    // Character data up to the stop character, entities resolved.
    bool CharacterData(char stop, std::string& data)
    {
        // The stop character is left unread, and reaching the end of the text also returns true,
        // so callers check the position afterwards.
        while (at_ < text_.size() && text_[at_] != stop) {
            const char c = text_[at_];
            // In text "<" is the stop character and ends the loop first, so this test for it
            // matters in attribute values.
            if (c == '<' || (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t'))
                return false;
            if (c != '&') {
                data += c;
                ++at_;
                continue;
            }
            const std::size_t end = text_.find(';', at_);
            if (end == std::string_view::npos)
                return false;
            // The part between "&" and ";": for "&lt;" it is "lt", which adds "<" to the data.
            const std::string_view entity = text_.substr(at_ + 1, end - at_ - 1);
            static const std::map<std::string_view, char> Entities{
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            const auto known = Entities.find(entity);
            if (known != Entities.end())
                data += known->second;
            else if (entity.size() < 2 || entity[0] != '#')
                return false;
            at_ = end + 1;
        }
        return true;
    }

    // Starts on the "<" of the opening tag and, on success, ends just past the ">" of the
    // element's last tag.
    bool Element(XmlElement& element)
    {
        if (at_ >= text_.size() || text_[at_] != '<')
            return false;
        ++at_;
        if (!Name(element.Name))
            return false;
        for (;;) {
            SkipSpace();
            if (at_ >= text_.size())
                return false;
            if (text_.substr(at_, 2) == "/>") {
                at_ += 2;
                return true;
            }
            if (text_[at_] == '>') {
                ++at_;
                break;
            }
            std::string attribute;
            // The "=" and the quote must follow the name directly, without spaces.
            if (!Name(attribute) || at_ + 1 >= text_.size() || text_[at_] != '=' ||
                (text_[at_ + 1] != '"' && text_[at_ + 1] != '\''))
                return false;
            // The value ends at the same kind of quote that opened it, so x="it's" keeps its
            // apostrophe.
            const char quote = text_[at_ + 1];
            at_ += 2;
            std::string value;
            if (!CharacterData(quote, value) || at_ >= text_.size())
                return false;
            ++at_;
            // emplace does not overwrite, so a repeated attribute name fails here.
            if (!element.Attributes.emplace(attribute, value).second)
                return false;
        }
        for (;;) {
            // Text around children is joined: "<p>a<b/>c</p>" gives Text "ac" and one child.
            if (!CharacterData('<', element.Text) || at_ >= text_.size())
                return false;
            if (text_.substr(at_, 2) == "</") {
                at_ += 2;
                std::string closing;
                // In "<a><b></a>" the inner element meets "</a>" and fails, which refuses the
                // document.
                if (!Name(closing) || closing != element.Name)
                    return false;
                SkipSpace();
                if (at_ >= text_.size() || text_[at_] != '>')
                    return false;
                ++at_;
                return true;
            }
            // The position is on the child's "<" here. Each level of nesting takes one more level
            // of the call stack.
            XmlElement child;
            if (!Element(child))
                return false;
            element.Children.push_back(std::move(child));
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

inline std::optional<XmlElement> ParseXml(std::string_view text) { return XmlReader(text).Document(); }

} // namespace norvik::testing
