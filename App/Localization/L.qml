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
    // A number format fixed in the code ("%d" for a bit rate or a step), in
    // the digits of the language in effect.
    function fixedFormat(format, ...args) {
        return TextLookup.language, TextLookup.fixedFormat(format, args)
    }
    // A text that C++ made for the language in effect (sizes, times, the
    // estimate, percentages, speeds, click positions): a binding calling C++
    // depends on nothing the engine sees, so every such call is wrapped here,
    // and the text is made again, in the new language's format, when the
    // language changes.
    function live(madeText) {
        return TextLookup.language, madeText
    }
}
