// Reads the compiled Windows resources of Quelloc.exe (a .res file) and checks the program icon
// group and the version information that Explorer shows for the program file.
#include "binary_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint16_t kIconType = 3;       // RT_ICON
constexpr std::uint16_t kIconGroupType = 14; // RT_GROUP_ICON
constexpr std::uint16_t kVersionType = 16;   // RT_VERSION

std::size_t alignTo4(std::size_t offset)
{
    return (offset + 3) & ~std::size_t{3};
}

// Reads a zero-terminated UTF-16 text at `at`, ending at `end` at the latest; `at` is left past
// the terminator. Non-ASCII characters come back as '?', which no expected text contains.
std::string readText(const Bytes& bytes, std::size_t& at, std::size_t end)
{
    std::string text;
    while (at + 2 <= end) {
        const std::uint16_t unit = le16(bytes, at);
        at += 2;
        if (unit == 0)
            break;
        text += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return text;
}

struct Resource
{
    std::optional<std::uint16_t> type; // the ordinal, or empty for a named type
    std::optional<std::uint16_t> name;
    std::uint16_t language = 0;
    Bytes data;
};

// A resource's type or name: 0xFFFF and an ordinal, or a zero-terminated UTF-16 name.
std::optional<std::uint16_t> readResourceId(const Bytes& bytes, std::size_t& at, std::size_t end)
{
    if (le16(bytes, at) == 0xffff) {
        const std::uint16_t ordinal = le16(bytes, at + 2);
        at += 4;
        return ordinal;
    }
    readText(bytes, at, end);
    return std::nullopt;
}

// A .res file is a run of RESOURCEHEADER + data records, each starting on a 4-byte boundary;
// the first is an empty record that marks the file as 32-bit.
std::vector<Resource> readResources(const Bytes& bytes)
{
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
        const std::size_t dataBytes = le32(bytes, at);
        const std::size_t headerBytes = le32(bytes, at + 4);
        const std::size_t headerEnd = at + headerBytes;
        if (headerBytes < 8 || headerEnd + dataBytes > bytes.size()) {
            ADD_FAILURE() << "resource record at " << at << " runs past the end of the file";
            break;
        }
        std::size_t field = at + 8;
        Resource resource;
        resource.type = readResourceId(bytes, field, headerEnd);
        resource.name = readResourceId(bytes, field, headerEnd);
        field = alignTo4(field);
        // DataVersion (4 bytes) and MemoryFlags (2) come before the language.
        resource.language = le16(bytes, field + 6);
        resource.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(headerEnd),
                             bytes.begin() + static_cast<std::ptrdiff_t>(headerEnd + dataBytes));
        if (resource.type != std::uint16_t{0})
            resources.push_back(std::move(resource));
        at = alignTo4(headerEnd + dataBytes);
    }
    return resources;
}

std::vector<const Resource*> resourcesOfType(const std::vector<Resource>& resources,
                                             std::uint16_t type)
{
    std::vector<const Resource*> found;
    for (const Resource& resource : resources)
        if (resource.type == type)
            found.push_back(&resource);
    return found;
}

class WindowsResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Bytes bytes = readFile(TARNWELL_RES_FILE);
        ASSERT_FALSE(bytes.empty()) << "no compiled resources at " << TARNWELL_RES_FILE;
        m_resources = readResources(bytes);
    }

    std::vector<Resource> m_resources;
};

TEST_F(WindowsResourceTest, IconGroupOneHoldsTheIconFileImages16Then32Pixels)
{
    const std::vector<const Resource*> groups = resourcesOfType(m_resources, kIconGroupType);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->name, std::uint16_t{1});
    const Bytes& group = groups[0]->data;
    EXPECT_EQ(le16(group, 0), 0u);
    EXPECT_EQ(le16(group, 2), 1u) << "type (1 is icon)";
    ASSERT_EQ(le16(group, 4), 2u) << "image count";

    const Bytes iconFile = readFile(TARNWELL_ICON_FILE);
    ASSERT_EQ(le16(iconFile, 4), 2u) << "images in the icon file";
    const std::vector<const Resource*> icons = resourcesOfType(m_resources, kIconType);
    EXPECT_EQ(icons.size(), 2u);

    constexpr std::size_t kGroupHeaderBytes = 6;
    constexpr std::size_t kGroupEntryBytes = 14; // GRPICONDIRENTRY
    constexpr std::size_t kFileEntryBytes = 16;  // ICONDIRENTRY
    const unsigned sides[] = {16, 32};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("group entry " + std::to_string(i));
        const std::size_t entry = kGroupHeaderBytes + i * kGroupEntryBytes;
        ASSERT_LE(entry + kGroupEntryBytes, group.size());
        EXPECT_EQ(unsigned{group[entry]}, sides[i]) << "width";
        EXPECT_EQ(unsigned{group[entry + 1]}, sides[i]) << "height";
        EXPECT_EQ(unsigned{group[entry + 2]}, 16u) << "colour count";
        EXPECT_EQ(le16(group, entry + 4), 1u) << "planes";
        EXPECT_EQ(le16(group, entry + 6), 4u) << "bits per pixel";
        const std::uint32_t bytesInResource = le32(group, entry + 8);
        const std::uint16_t iconId = le16(group, entry + 12);

        const Resource* icon = nullptr;
        for (const Resource* candidate : icons)
            if (candidate->name == iconId)
                icon = candidate;
        ASSERT_NE(icon, nullptr) << "no icon image numbered " << iconId;
        EXPECT_EQ(icon->data.size(), bytesInResource);

        // The image must be the icon file's image at the same position, byte for byte.
        const std::size_t fileEntry = 6 + i * kFileEntryBytes;
        const std::size_t offset = le32(iconFile, fileEntry + 12);
        const std::size_t size = le32(iconFile, fileEntry + 8);
        ASSERT_LE(offset + size, iconFile.size());
        const Bytes fileImage(iconFile.begin() + static_cast<std::ptrdiff_t>(offset),
                              iconFile.begin() + static_cast<std::ptrdiff_t>(offset + size));
        EXPECT_TRUE(icon->data == fileImage) << "icon image differs from the icon file's";
    }
}

// One node of the version information tree: wLength, wValueLength, wType, a key, a value and
// child nodes, each part starting on a 4-byte boundary.
struct VersionNode
{
    std::string key;
    std::uint16_t type = 0; // 1 for text values, 0 for binary
    Bytes value;
    std::vector<VersionNode> children;
};

VersionNode readVersionNode(const Bytes& bytes, std::size_t at, std::size_t limit)
{
    VersionNode node;
    const std::size_t end = std::min(limit, at + le16(bytes, at));
    const std::uint16_t valueLength = le16(bytes, at + 2);
    node.type = le16(bytes, at + 4);
    std::size_t field = at + 6;
    node.key = readText(bytes, field, end);
    field = alignTo4(field);
    // A text value's length counts UTF-16 units, a binary one's counts bytes.
    const std::size_t valueEnd =
        std::min(end, field + (node.type == 1 ? 2 * std::size_t{valueLength} : valueLength));
    if (field < valueEnd)
        node.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(field),
                          bytes.begin() + static_cast<std::ptrdiff_t>(valueEnd));
    std::size_t child = alignTo4(valueEnd);
    while (child + 6 < end) {
        const std::size_t childLength = le16(bytes, child);
        if (childLength == 0)
            break;
        node.children.push_back(readVersionNode(bytes, child, end));
        child = alignTo4(child + childLength);
    }
    return node;
}

std::string valueText(const VersionNode& node)
{
    std::size_t at = 0;
    return readText(node.value, at, node.value.size());
}

TEST_F(WindowsResourceTest, VersionInfoGivesVersion1AndExactlyTheSixStrings)
{
    const std::vector<const Resource*> versions = resourcesOfType(m_resources, kVersionType);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0]->name, std::uint16_t{1});
    const Bytes& data = versions[0]->data;
    const VersionNode root = readVersionNode(data, 0, data.size());
    EXPECT_EQ(root.key, "VS_VERSION_INFO");

    // VS_FIXEDFILEINFO
    const Bytes& fixed = root.value;
    ASSERT_EQ(fixed.size(), 52u);
    EXPECT_EQ(le32(fixed, 0), 0xfeef04bdu) << "signature";
    EXPECT_EQ(le32(fixed, 8), 0x00010000u) << "file version 1.0";
    EXPECT_EQ(le32(fixed, 12), 0u) << "file version .0.0";
    EXPECT_EQ(le32(fixed, 16), 0x00010000u) << "product version 1.0";
    EXPECT_EQ(le32(fixed, 20), 0u) << "product version .0.0";
    EXPECT_EQ(le32(fixed, 28), 0u) << "file flags";
    EXPECT_EQ(le32(fixed, 32), 0x00000004u) << "OS: 32-bit Windows";
    EXPECT_EQ(le32(fixed, 36), 1u) << "file type: application";
    EXPECT_EQ(le32(fixed, 40), 0u) << "file subtype";

    const VersionNode* stringFileInfo = nullptr;
    const VersionNode* varFileInfo = nullptr;
    for (const VersionNode& child : root.children) {
        if (child.key == "StringFileInfo")
            stringFileInfo = &child;
        else if (child.key == "VarFileInfo")
            varFileInfo = &child;
    }
    ASSERT_NE(stringFileInfo, nullptr);
    ASSERT_EQ(stringFileInfo->children.size(), 1u) << "string tables";
    const VersionNode& table = stringFileInfo->children[0];

    std::vector<std::pair<std::string, std::string>> strings;
    for (const VersionNode& entry : table.children)
        strings.emplace_back(entry.key, valueText(entry));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CompanyName", "tarnwell.example"},
        {"ProductName", "Tarnwell"},
        {"FileVersion", "1.00"},
        {"ProductVersion", "1.00"},
        {"InternalName", "Quelloc"},
        {"OriginalFilename", "Quelloc.exe"},
    };
    EXPECT_EQ(strings, expected);

    // Windows looks the strings up by the language and code page that Translation names, so the
    // table's key must spell the same pair.
    ASSERT_NE(varFileInfo, nullptr);
    ASSERT_EQ(varFileInfo->children.size(), 1u);
    const VersionNode& translation = varFileInfo->children[0];
    EXPECT_EQ(translation.key, "Translation");
    ASSERT_EQ(translation.value.size(), 4u);
    char key[9];
    std::snprintf(key, sizeof key, "%04x%04x", le16(translation.value, 0),
                  le16(translation.value, 2));
    EXPECT_EQ(table.key, key);
}

} // namespace
