import Zintu.Core

// For something that is over after a moment. It is only hidden, so it can be shown again.
AutoHide {}
