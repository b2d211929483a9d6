/*
 * Holds the texts by which stored data, files, scenes and in-app paths are addressed, as constants
 * of one struct without state or methods. A constant's name and its text often differ, and the
 * text is what has to match the stored data. So a name can be changed together with its uses,
 * while a changed text no longer finds what was saved under the old one. QString compares by case,
 * so capitals, underscores and blanks count as well. The members are static and inline, which lets
 * many sources include the header and still share one definition of each.
 */
#pragma once

#include <QString>

namespace Zintu {

/// The names under which documents, fields, files and scenes are known. `Config` inherits them.
struct Vocabulary {
    // Collections.
    static inline const QString AppVerison_Ref = QStringLiteral("app_version");
    static inline const QString Stories_Ref = QStringLiteral("stories");
    static inline const QString Seasons_Ref = QStringLiteral("seasons");
    static inline const QString Episodes_Ref = QStringLiteral("episodes");
    static inline const QString Scenes_Ref = QStringLiteral("scenes");
    static inline const QString Blocks_Ref = QStringLiteral("blocks");
    static inline const QString Comments_Ref = QStringLiteral("comments");
    static inline const QString Taps_Ref = QStringLiteral("taps");
    static inline const QString Reactions_Ref = QStringLiteral("reactions");
    // The collection is "users", in the plural; UserType_User is "user" in the singular, which is
    // a field's value and not a place to read from.
    static inline const QString User_Ref = QStringLiteral("users");
    // This and Categories are two different texts, "story_categories" and "categories", so one
    // cannot stand in for the other.
    static inline const QString Story_Categories = QStringLiteral("story_categories");
    static inline const QString Home_Screen = QStringLiteral("home_screen");
    static inline const QString Explore_Screen = QStringLiteral("explore_screen");
    static inline const QString Subscribers = QStringLiteral("subscribers");
    static inline const QString ActivityFeeds = QStringLiteral("activity_feeds");
    static inline const QString Categories = QStringLiteral("categories");

    // Fields.
    static inline const QString Published = QStringLiteral("published");
    static inline const QString ID = QStringLiteral("id");
    static inline const QString Name = QStringLiteral("name");
    static inline const QString Index = QStringLiteral("index");
    static inline const QString Data = QStringLiteral("data");
    static inline const QString UserType_key = QStringLiteral("user_type");
    static inline const QString LoginType = QStringLiteral("login_type");
    static inline const QString token = QStringLiteral("token");
    static inline const QString Platform = QStringLiteral("platform");
    static inline const QString MinAge = QStringLiteral("min_age");
    static inline const QString CreatorStories = QStringLiteral("creator_stories");
    static inline const QString ViewedEpisode = QStringLiteral("viewed_episodes");
    static inline const QString StoryStatusKey = QStringLiteral("status");
    static inline const QString ParentID = QStringLiteral("parent_id");
    // Written in camel case, unlike most keys here: "total_episodes" would be another key and find
    // nothing under this one. EpisodesCount, "episodes_count", is a separate key too.
    static inline const QString TotalEpisodes = QStringLiteral("totalEpisodes");
    static inline const QString Story = QStringLiteral("story");
    static inline const QString Progress = QStringLiteral("progress");
    // The text is just "time", while StartTimeStamp and EndTimeStamp spell out "timestamp" in
    // theirs.
    static inline const QString Timestamp = QStringLiteral("time");
    static inline const QString ReviewText = QStringLiteral("text");
    static inline const QString User_FirstName = QStringLiteral("first_name");
    static inline const QString User_LastName = QStringLiteral("last_name");
    static inline const QString SubscriberTime = QStringLiteral("subscribe_time");
    static inline const QString User_Bio = QStringLiteral("bio");
    static inline const QString UserID_Ref = QStringLiteral("user_id");
    // The key is "profile" alone, without a word for the picture; the background has its own key,
    // "profile_bg".
    static inline const QString ProfileImage = QStringLiteral("profile");
    static inline const QString ProfileBG = QStringLiteral("profile_bg");
    static inline const QString Followers = QStringLiteral("followers");
    static inline const QString Following = QStringLiteral("following");
    static inline const QString FollowingStories = QStringLiteral("following_stories");
    static inline const QString Home_Screen_List_Type = QStringLiteral("type");
    static inline const QString DoB = QStringLiteral("dob");
    static inline const QString DoB_Time = QStringLiteral("dob_time");
    static inline const QString Story_Desciption = QStringLiteral("description");
    // The name says ebook but the text is "isEreader", and its capital letter counts in a lookup.
    static inline const QString IsEbook = QStringLiteral("isEreader");
    static inline const QString Story_Likes = QStringLiteral("likes");
    static inline const QString Story_Views = QStringLiteral("views");
    static inline const QString Story_reviews = QStringLiteral("reviews");
    // One letter parts this field, "reaction", from the collection Reactions_Ref, "reactions".
    static inline const QString Reaction = QStringLiteral("reaction");
    static inline const QString StartTimeStamp = QStringLiteral("start_timestamp");
    static inline const QString EndTimeStamp = QStringLiteral("end_timestamp");
    static inline const QString Email = QStringLiteral("email");
    static inline const QString Braze = QStringLiteral("braze");
    static inline const QString FirstOpen = QStringLiteral("first_open");
    static inline const QString LastOpen = QStringLiteral("last_open");
    static inline const QString BestStory = QStringLiteral("best_story");
    static inline const QString EpisodesCount = QStringLiteral("episodes_count");

    // Field values.
    static inline const QString Skip = QStringLiteral("skip");
    static inline const QString UserType_User = QStringLiteral("user");
    static inline const QString UserType_Creator = QStringLiteral("creator");
    static inline const QString UserType_Admin = QStringLiteral("admin");
    // The value is the verb "publish". Published, "published", is a field's key, so comparing a
    // value with that constant would not match this one.
    static inline const QString StoryPublish = QStringLiteral("publish");
    static inline const QString StoryUnpublish = QStringLiteral("unpublish");
    static inline const QString Home_Screen_Linesr_List = QStringLiteral("linear");
    static inline const QString Home_Screen_Stack_List = QStringLiteral("stack");
    static inline const QString Home_Screen_Vertical_List = QStringLiteral("vertical");
    // The texts from here to TopStories start with capitals, and "Top Stories" has a blank in it.
    // They have to be kept exactly so, as "library" or "top_stories" would not compare equal.
    static inline const QString Explore_Library = QStringLiteral("Library");
    static inline const QString Explose_Featured = QStringLiteral("Featured");
    static inline const QString Recommended = QStringLiteral("Recommended");
    static inline const QString TopStories = QStringLiteral("Top Stories");
    static inline const QString Reaction_heart = QStringLiteral("heart");
    static inline const QString Reaction_like = QStringLiteral("like");
    static inline const QString Reaction_dislike = QStringLiteral("dislike");
    static inline const QString Reaction_laugh = QStringLiteral("laugh");
    static inline const QString Reaction_nice = QStringLiteral("nice");

    // Stored files and folders.
    static inline const QString NameImage = QStringLiteral("name.png");
    // The extension is part of the text, so a path built from it must not add ".png" again.
    static inline const QString Icon = QStringLiteral("icon.png");
    static inline const QString RectIcon = QStringLiteral("rect_icon.png");
    static inline const QString Rect2xIcon = QStringLiteral("rect2x_icon.png");
    static inline const QString Cover = QStringLiteral("cover.png");
    // Folder names carry no slash, so a path needs one put between the folder and the file. The
    // in-app path prefixes at the end of the struct do carry theirs.
    static inline const QString Avatars = QStringLiteral("Avatars");
    static inline const QString Assets = QStringLiteral("Assets");
    static inline const QString Audio = QStringLiteral("Audio");
    static inline const QString StyleFile = QStringLiteral("style.txt");
    static inline const QString ScriptFile = QStringLiteral("script.txt");
    static inline const QString BadWordsFile = QStringLiteral("badwords.txt");

    // Scenes.
    static inline const QString Login_Scene = QStringLiteral("LoginScene");
    static inline const QString Menu_Scene = QStringLiteral("MenuScene");
    static inline const QString Reading_Scene = QStringLiteral("ReadingScene");

    // In-app paths: their key in a push message, and their prefixes.
    static inline const QString DeepPath = QStringLiteral("deep_path");
    // The closing slash belongs to the prefix. Cutting the prefix off "ActivityFeed/42" leaves
    // "42", and a text such as "ActivityFeeds" does not start with it.
    static inline const QString ActivityFeedPath = QStringLiteral("ActivityFeed/");
    static inline const QString StoryReviewsPath = QStringLiteral("StoryReviews/");
    static inline const QString BlockReviewsPath = QStringLiteral("BlockReviews/");
};

} // namespace Zintu
