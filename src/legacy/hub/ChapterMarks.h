/*
 * Stores a chapter's marks as integers in the preferences and reads them afresh at each question.
 * Book, chapter and mark run together as the key, so "A" and "B" give "ABRead"; another way of
 * joining them would lose sight of marks already saved.
 */
#pragma once

#include "platform/runtime/Preferences.h"

namespace Zintu::Legacy {

/// What this device remembers of one chapter.
class ChapterMarks {
public:
    ChapterMarks(const QString& bookName, const QString& chapterName) : m_prefix(bookName + chapterName) {}

    bool isRead() const { return Get("Read", 0) != 0; }
    void MarkRead() const { Set("Read", 1); }

    bool isAlreadyDownloaded() const { return Get("download", 0) != 0; }
    void SaveDownloadedStatus() const { Set("download", 1); }

    // -1 tells a chapter without a saved position from one saved at 0.
    int GetSavedScreen() const { return Get("screen", -1); }
    int GetSavedBlock() const { return Get("block", -1); }
    void SavePosition(int screen, int block) const
    {
        Set("screen", screen);
        Set("block", block);
    }

private:
    int Get(const char* mark, int fallback) const { return Preferences::Current().GetInt(m_prefix + mark, fallback); }
    void Set(const char* mark, int value) const { Preferences::Current().SetInt(m_prefix + mark, value); }

    QString m_prefix;
};

} // namespace Zintu::Legacy
