pragma Singleton
import QtQml
import Tavrel.Localization

// Reading TextLookup.language ties every binding that shows a text to the
// language, so a change of language redraws all texts at once.
QtObject {
    function text(key) {
        return TextLookup.language, TextLookup.text(key)
    }
    function format(key, ...args) {
        return TextLookup.language, TextLookup.format(key, args)
    }
}
