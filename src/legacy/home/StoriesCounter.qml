import Zintu.Community
import Zintu.Discovery

// Names a list of stories with the number of its cards.
RowCounter {
    required property StoryListViewer storyList

    prefix: "Story"
    count: storyList.count
}
