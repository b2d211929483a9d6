import Zintu.Core

// What a screen shows in place of its stories.
EmptyState {
    property bool isFiltered // There are stories, but none passes.

    y: Theme.barHeight
    iconName: isFiltered ? "search_off" : "auto_stories"
    title: isFiltered ? "No stories found" : "No stories yet"
    detail: isFiltered ? "Try another title or genre." : "New ones are on their way."
}
