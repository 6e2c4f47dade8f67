import QtQuick
import QtQuick.Layouts
import QtTest
import Tavrel.DesignSystem
import Tavrel.Localization

// Each component drawn offscreen in both themes: the values it draws with and,
// where it matters, the pixels that reach the screen.
Item {
    id: root

    width: 420
    height: 640

    TestCase {
        id: testCase

        name: "Components"
        when: windowShown

        // An object whose `value` reads `read()` anew each time it is asked,
        // so that tryCompare waits for any expression: tryCompare(live(() => …), "value", expected).
        function live(read) {
            return { get value() { return read() } }
        }

        Component {
            id: sceneComponent

            Rectangle {
                property string themeName: "studio"
                readonly property appTheme theme: ThemeEnvironment.theme

                width: 420
                height: 640
                color: theme.background
                ThemeEnvironment.theme: AppThemes.fromRawValue(themeName)

                Column {
                    objectName: "column"
                    x: 10
                    y: 10
                    width: 400
                    spacing: 10

                    Surface {
                        objectName: "surface"
                        Text { objectName: "surface-content"; text: "Card" }
                    }
                    PrimaryButton { objectName: "primary"; text: "Convert" }
                    PrimaryButton { objectName: "primary-disabled"; text: "Convert"; enabled: false }
                    SecondaryButton { objectName: "secondary"; text: "Cancel" }
                    Eyebrow { objectName: "eyebrow"; title: "home.source" }
                    Row {
                        spacing: 10
                        FormatBadge { objectName: "badge"; title: "M4A" }
                        FormatBadge { objectName: "badge-active"; title: "MP3"; active: true }
                    }
                    AudioMark { objectName: "mark" }
                    AudioMark { objectName: "mark-32"; size: 32 }
                    WaveformView { objectName: "waveform-empty"; width: 400; height: 20 }
                    WaveformView { objectName: "waveform-one"; width: 400; height: 20; samples: [0.5] }
                    WaveformView { objectName: "waveform-small"; width: 400; height: 40; samples: [0, NaN, 0.5] }
                    WaveformView {
                        objectName: "waveform-56"
                        width: 56 * 4 + 55 * 3
                        height: 60
                        samples: Array(56).fill(0.8)
                        fraction: 0.5
                    }
                }
            }
        }

        Component {
            id: symbolsComponent

            Row {
                property bool mirrored: false

                LayoutMirroring.enabled: mirrored
                LayoutMirroring.childrenInherit: true

                SymbolIcon { objectName: "forward"; name: "chevron.forward" }
                SymbolIcon { objectName: "play"; name: "play.fill"; size: 22 }
                SymbolIcon { objectName: "unknown"; name: "no.such.symbol" }
            }
        }

        Component {
            id: bareComponent

            Surface {
                Text { text: "No theme set" }
            }
        }

        function init_data() {
            return [{ tag: "studio", themeName: "studio" }, { tag: "midnight", themeName: "midnight" }]
        }

        function makeScene(data) {
            const scene = createTemporaryObject(sceneComponent, root, { themeName: data.themeName })
            tryVerify(() => scene)
            waitForRendering(scene)
            verify(windowGrabber.grab(scene))
            verify(windowGrabber.save(artefactFolder + "/components-" + data.themeName + ".png"))
            return scene
        }

        // What the window shows of `target`, read in its own coordinates.
        // (TestCase.grabImage misplaces items inside positioned parents.)
        function grab(target) {
            verify(windowGrabber.grab(target), "grab")
            return { pixel: (x, y) => windowGrabber.pixel(x, y) }
        }

        function item(scene, objectName) {
            const found = findChild(scene, objectName)
            tryVerify(() => found, 5000, objectName)
            return found
        }

        function sameColour(actual, expected, alpha, message) {
            fuzzyCompare(actual.r, expected.r, 0.002, message + " red")
            fuzzyCompare(actual.g, expected.g, 0.002, message + " green")
            fuzzyCompare(actual.b, expected.b, 0.002, message + " blue")
            fuzzyCompare(actual.a, alpha, 0.002, message + " opacity")
        }

        // The colour `colour` at `alpha` over `under`, as the renderer blends it.
        function blend(colour, alpha, under) {
            return Qt.rgba(colour.r * alpha + under.r * (1 - alpha), colour.g * alpha + under.g * (1 - alpha),
                           colour.b * alpha + under.b * (1 - alpha), 1)
        }

        // A pixel of a rendered item, in its own coordinates, within one step per channel.
        function samePixel(image, x, y, expected, message) {
            const pixel = image.pixel(x, y)
            verify(Math.abs(pixel.r - expected.r) <= 1.5 / 255 && Math.abs(pixel.g - expected.g) <= 1.5 / 255
                   && Math.abs(pixel.b - expected.b) <= 1.5 / 255,
                   message + ": " + pixel + " is not " + expected)
        }

        function test_surface(data) {
            const scene = makeScene(data)
            const surface = item(scene, "surface")
            const background = item(surface, "surface-background")
            const theme = scene.theme
            tryCompare(background, "radius", data.themeName === "studio" ? 24 : 16)
            sameColour(background.color, theme.surface, 1, "fill")
            tryCompare(background.border, "width", 1)
            sameColour(background.border.color, theme.border, data.themeName === "studio" ? 0.35 : 0.6, "border")
            tryCompare(surface, "padding", 20)
            tryCompare(surface, "width", 400)
            const content = item(surface, "surface-content")
            tryCompare(live(() => content.mapToItem(surface, 0, 0).x), "value", 20)
            tryCompare(live(() => content.mapToItem(surface, 0, 0).y), "value", 20)

            const image = grab(surface)
            samePixel(image, surface.width - 40, surface.height / 2, theme.surface, "card fill")
            samePixel(image, surface.width / 2, 0, blend(theme.border, background.border.color.a, theme.background),
                      "card border")
        }

        function test_primaryButton(data) {
            const scene = makeScene(data)
            const theme = scene.theme
            const button = item(scene, "primary")
            const background = item(button, "primary-background")
            tryCompare(background, "radius", data.themeName === "studio" ? 18 : 14)
            sameColour(background.color, theme.accent, 1, "enabled fill")
            sameColour(button.contentItem.color, theme.onAccent, 1, "text")
            tryCompare(live(() => button.font.pixelSize), "value", 17)
            tryCompare(live(() => button.font.weight), "value", Font.DemiBold)
            tryCompare(live(() => [button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]), "value", [18, 18, 16, 16])
            tryCompare(button, "width", 400)
            samePixel(grab(button), 6, button.height / 2, theme.accent, "enabled")

            const disabled = item(scene, "primary-disabled")
            sameColour(item(disabled, "primary-background").color, theme.accent, 0.45, "disabled fill")
            samePixel(grab(disabled), 6, disabled.height / 2, blend(theme.accent, 0.45, theme.background), "disabled")

            tryCompare(button, "opacity", 1)
            mousePress(button, 10, button.height / 2)
            tryCompare(button, "opacity", 0.8)
            mouseRelease(button, 10, button.height / 2)
            tryCompare(button, "opacity", 1)
        }

        function test_secondaryButton(data) {
            const scene = makeScene(data)
            const theme = scene.theme
            const button = item(scene, "secondary")
            const background = item(button, "secondary-background")
            tryCompare(background, "radius", 14)
            sameColour(background.color, theme.inset, 1, "fill")
            sameColour(button.contentItem.color, theme.ink, 1, "text")
            tryCompare(live(() => button.font.pixelSize), "value", 15)
            tryCompare(live(() => button.font.weight), "value", Font.DemiBold)
            tryCompare(live(() => [button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]), "value", [12, 12, 14, 14])
            samePixel(grab(button), 6, button.height / 2, theme.inset, "fill")

            mousePress(button, 10, button.height / 2)
            sameColour(background.color, theme.inset, 0.55, "pressed fill")
            tryCompare(button, "opacity", 1)
            mouseRelease(button, 10, button.height / 2)
            sameColour(background.color, theme.inset, 1, "released fill")
        }

        function test_eyebrow(data) {
            const scene = makeScene(data)
            const eyebrow = item(scene, "eyebrow")
            // The title is shown as given, never looked up.
            tryCompare(eyebrow, "text", "home.source")
            tryCompare(live(() => eyebrow.font.family), "value", "JetBrains Mono")
            tryCompare(live(() => eyebrow.font.pixelSize), "value", 11)
            tryCompare(live(() => eyebrow.font.weight), "value", Font.DemiBold)
            fuzzyCompare(eyebrow.font.letterSpacing, 1.4, 0.02)
            sameColour(eyebrow.color, scene.theme.secondary, 1, "text")
        }

        function test_formatBadge(data) {
            const scene = makeScene(data)
            const theme = scene.theme
            const idle = item(scene, "badge")
            const idleLabel = item(idle, "format-badge-label")
            sameColour(idle.color, theme.inset, 1, "idle fill")
            sameColour(idleLabel.color, theme.secondary, 1, "idle text")
            tryCompare(idle, "radius", 7)
            tryCompare(idle, "implicitWidth", idleLabel.implicitWidth + 20)
            tryCompare(idle, "implicitHeight", idleLabel.implicitHeight + 12)
            tryCompare(live(() => idleLabel.font.family), "value", "JetBrains Mono")
            tryCompare(live(() => idleLabel.font.pixelSize), "value", 12)
            tryCompare(live(() => idleLabel.font.weight), "value", Font.Bold)
            samePixel(grab(idle), 2, idle.height / 2, theme.inset, "idle")

            const active = item(scene, "badge-active")
            sameColour(active.color, theme.accent, 0.12, "active fill")
            sameColour(item(active, "format-badge-label").color, theme.accent, 1, "active text")
            samePixel(grab(active), 2, active.height / 2, blend(theme.accent, 0.12, theme.background), "active")
        }

        function test_audioMark(data) {
            const scene = makeScene(data)
            const mark = item(scene, "mark")
            tryCompare(mark, "width", 38)
            tryCompare(mark, "height", 38)
            fuzzyCompare(mark.cornerRadius, 11.4, 1e-9)
            tryCompare(mark.Accessible, "ignored", true)
            const small = item(scene, "mark-32")
            tryCompare(live(() => [small.width, small.height]), "value", [32, 32])

            // The artwork is drawn (the SVG plug-in is there) in its own colours,
            // and the corners are cut round.
            const image = grab(mark)
            const centre = image.pixel(19, 19)
            tryVerify(() => !Qt.colorEqual(centre, scene.theme.background), 5000, "the mark is drawn")
            samePixel(image, 0, 0, scene.theme.background, "cut corner")
        }

        function test_waveform(data) {
            const scene = makeScene(data)
            const theme = scene.theme

            const empty = item(scene, "waveform-empty")
            const line = item(empty, "waveform-line")
            tryVerify(() => line.visible)
            tryCompare(line, "height", 2)
            tryCompare(line, "width", 400)
            tryCompare(live(() => line.y + line.height / 2), "value", empty.height / 2)
            sameColour(line.color, theme.secondary, 0.3, "line")
            samePixel(grab(empty), 200, 10, blend(theme.secondary, 0.3, theme.background), "line")
            tryCompare(empty.Accessible, "ignored", true)

            const one = item(scene, "waveform-one")
            tryVerify(() => !item(one, "waveform-line").visible)
            const only = item(one, "waveform-bar-0")
            tryCompare(only, "width", 400)
            tryCompare(only, "height", 10)

            const small = item(scene, "waveform-small")
            tryCompare(item(small, "waveform-bar-0"), "height", 3)
            tryCompare(item(small, "waveform-bar-1"), "height", 3)
            tryCompare(item(small, "waveform-bar-2"), "height", 20)

            const bars = item(scene, "waveform-56")
            const image = grab(bars)
            for (let i = 0; i < 56; ++i) {
                const bar = item(bars, "waveform-bar-" + i)
                tryCompare(bar, "width", 4)
                tryCompare(bar, "height", 48)
                const played = i <= 27
                sameColour(bar.color, theme.accent, played ? 1 : 0.32, "bar " + i)
                samePixel(image, i * 7 + 2, 30, played ? theme.accent : blend(theme.accent, 0.32, theme.background),
                          "bar " + i)
            }
        }

        function test_themeFollowsTheTree(data) {
            const scene = makeScene(data)
            const background = item(item(scene, "surface"), "surface-background")
            const other = data.themeName === "studio" ? AppThemes.midnight : AppThemes.studio
            scene.themeName = other.rawValue
            sameColour(background.color, other.surface, 1, "after the switch")
            tryCompare(background, "radius", other.radius)
            // A subtree can set a theme of its own.
            const column = item(scene, "column")
            column.ThemeEnvironment.theme = AppThemes.fromRawValue(data.themeName)
            sameColour(background.color, AppThemes.fromRawValue(data.themeName).surface, 1, "own theme")
            scene.themeName = other.rawValue
            sameColour(background.color, AppThemes.fromRawValue(data.themeName).surface, 1, "kept")
        }

        function test_symbols() {
            const row = createTemporaryObject(symbolsComponent, root)
            const forward = findChild(row, "forward")
            const play = findChild(row, "play")
            tryCompare(forward, "text", "\ue5cc")
            tryCompare(live(() => forward.font.family), "value", "Material Icons")
            tryCompare(live(() => forward.font.pixelSize), "value", 17)
            tryCompare(live(() => play.font.pixelSize), "value", 22)
            tryCompare(findChild(row, "unknown"), "text", "")
            tryCompare(forward.Accessible, "ignored", true)
            tryCompare(live(() => forward.transform[0].xScale), "value", 1)
            // Directional symbols turn round in right-to-left layouts; others do not.
            row.mirrored = true
            tryCompare(live(() => forward.transform[0].xScale), "value", -1)
            tryCompare(live(() => play.transform[0].xScale), "value", 1)
        }

        function test_withoutAThemeDrawsStudio() {
            const bare = createTemporaryObject(bareComponent, root)
            tryVerify(() => bare)
            sameColour(findChild(bare, "surface-background").color, AppThemes.studio.surface, 1, "fill")
            tryCompare(findChild(bare, "surface-background"), "radius", 24)
        }
    }
}
