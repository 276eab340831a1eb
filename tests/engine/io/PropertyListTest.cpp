/*
 * Feeds XML texts to PropertyList::parse, which returns a tree of dictionaries, arrays and texts,
 * or nothing if it refuses the document. The first test reads one document full of odd but
 * accepted forms. The others cover damaged, too deep, too large and entity-laden input.
 */
#include "engine/io/PropertyList.h"

#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace torvixer {
namespace {

// Puts depth arrays inside each other under one key, so nested(1) holds a single empty array. The
// tests accept 20 levels and refuse 100.
std::string nested(int depth) {
    std::string xml = "<plist><dict><key>a</key>";
    for (int i = 0; i < depth; ++i) xml += "<array>";
    for (int i = 0; i < depth; ++i) xml += "</array>";
    return xml + "</dict></plist>";
}

TEST(PropertyList, ReadsDictionariesArraysAndTexts) {
    const auto root = PropertyList::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist SYSTEM "http://localhost:1/list.dtd">
        <plist version="1.0"><dict>
            <key>title</key><string>replaced</string>
            <key>orphan</key>
            <key>title</key> <!-- again --> <string> Fish &amp; <![CDATA[<chips>]]> é</string>
            <key>objects</key><array>
                <dict><key>x</key><real>1.5</real></dict> <true/> <string/>
            </array>
        </dict></plist>)");

    ASSERT_TRUE(root);
    // Two entries remain, "title" and "objects". The later title replaces the first, and "orphan"
    // is dropped because another key follows it where its value should be.
    EXPECT_EQ(root->entries().size(), 2u);
    // The comment before the value is skipped, the leading space is kept, and the entity and the
    // CDATA section are joined into one text.
    EXPECT_EQ((*root)["title"].text(), " Fish & <chips> é");
    const auto& objects = (*root)["objects"].items();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["x"].text(), "1.5");
    EXPECT_EQ(objects[1].text(), "1");
    EXPECT_EQ(objects[2].kind(), PropertyList::Kind::Text);
    EXPECT_EQ(root->find("orphan"), nullptr);
    // Looking up an absent name gives a Missing list that can be indexed again, so a chain of
    // lookups needs no checks in between.
    EXPECT_EQ((*root)["no"]["such"].kind(), PropertyList::Kind::Missing);
}

TEST(PropertyList, RefusesDamagedAndHostileDocuments) {
    // The file really exists, so the refusal below cannot come from a failed attempt to open it.
    const std::string secret = writeWritableFile("secret", "password");
    const std::string body = "<plist><dict><key>a</key><string>&e;</string></dict></plist>";
    const std::string documents[] = {
        "",
        "not xml",
        "<plist><dict><key>a</key>",
        "<plist><array/></plist>",
        "<!DOCTYPE plist [<!ENTITY e SYSTEM 'file://" + secret + "'>]>" + body,
        "<!DOCTYPE plist [<!ENTITY d 'ha'><!ENTITY e '&d;&d;&d;&d;'>]>" + body,
        nested(100),
        nested(5000),
        // Close to the size limit, deeper than any stack could recurse.
        nested(500'000),
        "<plist><dict/></plist>" + std::string(9 << 20, ' '),
    };
    // Shows only the first 80 characters on failure, as some of these documents are megabytes
    // long.
    for (const std::string& xml : documents) EXPECT_FALSE(PropertyList::parse(xml)) << xml.substr(0, 80);
    EXPECT_TRUE(PropertyList::parse(nested(20)));
}

TEST(PropertyList, LoadsNoOutsideDocumentType) {
    const std::string types = writeWritableFile("types.dtd", "<!ENTITY e 'password'>");
    const auto root = PropertyList::parse("<!DOCTYPE plist SYSTEM 'file://" + types +
                                          "'><plist><dict><key>a</key><string>&e;</string></dict></plist>");
    // Two outcomes pass: the document is refused, or it is read with the entity left blank. The
    // text "password" would show that the file had been loaded.
    EXPECT_EQ(root.value_or(PropertyList())["a"].text(), "");
}

}  // namespace
}  // namespace torvixer
