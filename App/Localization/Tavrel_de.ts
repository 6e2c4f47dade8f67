<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Dateien können M4A, AAC oder WAV mit einem oder zwei Kanälen sein, bis zu 500 MB groß und vier Stunden lang.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Open-Source-Hinweise</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel wandelt dein Audio auf diesem Gerät um. Es sendet keine Aufnahmen irgendwohin und sammelt keine Daten.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Regionale Vorschriften verlangen, dass wir bestätigen, dass du eine Altersgruppe angegeben hast, bevor du Tavrel verwendest.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Altersgruppe wird geprüft</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Audio zu MP3, auf deinem Gerät</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Rauschunterdrückung und Stimmverbesserung sind für Sprache gedacht; Musik kann verändert klingen.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Stimmverbesserung</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Die Umwandlung wurde angehalten, während Tavrel im Hintergrund war. Sie geht weiter, sobald du zurückkehrst.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel wandelt weiter um, während du andere Apps verwendest.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Umwandlung in MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Wähle dein MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Die Umwandlung wurde abgebrochen.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>In MP3 umwandeln</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Wird umgewandelt</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Dieses MP3 löschen?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Nur Mono- und Stereo-Audio kann umgewandelt werden.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Diese Aufnahme ist länger als vier Stunden.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Diese Datei enthält kein Audio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Das MP3 konnte nicht geschrieben werden.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Dieser Dateityp wird nicht unterstützt. Wähle eine M4A-, AAC- oder WAV-Datei.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuche es erneut.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Das Audio konnte nicht abgespielt werden.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Das Audio in dieser Datei konnte nicht gelesen werden.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Diese Datei ist größer als 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel konnte seinen Speicher auf diesem Gerät nicht verwenden.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Das MP3 kann bei dieser Qualität größer als das Original werden.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Geschätzte Größe</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>Die MP3 wurde kopiert.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Keine App konnte das MP3 öffnen.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Öffnen mit …</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>„%@“ ist dort bereits vorhanden. Durch diese Kopie ersetzen?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Kopie speichern …</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Die Kopie konnte nicht gespeichert werden.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Die Kopie wurde gespeichert.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Kopie wird gespeichert …</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Der Ordner konnte nicht angezeigt werden.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message id="feedback.emailBody">
        <source>


—
App: %1$@
Version: %2$@
System: %3$@
Language: %4$@</source>
        <translation>


—
App: %1$@
Version: %2$@
System: %3$@
Sprache: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Feedback zu %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Sag uns, was funktioniert und was nicht.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Keine Mail-App? Schreib stattdessen an diese Adresse:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Deine Nachricht geht nur an uns. Hänge eine Aufnahme nur an, wenn du möchtest.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>entrauscht</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>entknackst</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>stimmverbessert</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Lass Tavrel geöffnet, bis die Umwandlung abgeschlossen ist.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Alle MP3s anzeigen</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Noch keine MP3s</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Deine umgewandelten Dateien erscheinen hier.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Klicke mit der rechten Maustaste auf ein MP3 oder auf den Papierkorb daneben, um es zu entfernen.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Letzte MP3s</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Läuft überall</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Wähle eine Aufnahme und erhalte in Sekunden ein sauberes MP3.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Mach aus einer Aufnahme ein MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Audio auswählen</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Geteilte Dateien bleiben auf diesem Gerät.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Audio aus anderen Apps holen</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Audio wird vorbereitet …</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Aufnahme-Apps und Dateimanager können Audio an Tavrel senden.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Aufnahme finden</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Öffne den Ordner oder die App, in der die Audiodatei liegt.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>„Öffnen mit“ wählen</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Klicke mit der rechten Maustaste auf die Datei und wähle „Öffnen mit“ (KDE) oder „Öffnen mit …“ (GNOME-Dateimanager).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>„Tavrel“ oder „Send to Tavrel“ wählen</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>„Tavrel“ öffnet die Datei sofort in der App. „Send to Tavrel“ legt eine Kopie ab, die Tavrel importiert, wenn du Tavrel das nächste Mal öffnest oder zu Tavrel zurückwechselst.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Aus anderen Apps importieren</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Das Audio konnte nicht gelöscht werden. Bitte versuche es erneut.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Deine Wahl</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Du entscheidest, welche Dateien du umwandelst, behältst, teilst oder löschst.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Fragen zum Datenschutz? Schreib uns.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Alle lokalen Audiodateien löschen</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Dadurch werden alle importierten Dateien und alle MP3s entfernt, die Tavrel auf diesem Gerät speichert.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Alle lokalen Audiodateien löschen?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Alle lokalen Audiodateien wurden gelöscht.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Vollständige Datenschutzerklärung</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Deine Aufnahmen werden nur auf diesem Gerät verarbeitet und gespeichert.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Kontaktdaten sind in dieser Version nicht verfügbar.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Aufbewahrung</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Dateien bleiben erhalten, bis du sie löschst oder die App entfernst.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Datenschutz und Support</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Original anhören</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Einstellen</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Umwandlung</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Alles bleibt auf deinem Gerät.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Kleine Dateien für Sprache.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Klarer, detailreicher Klang für Musik.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maximal</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Die höchste MP3-Qualität.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Konstante Bitrate für größtmögliche Kompatibilität.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Eine gute Balance für die meisten Aufnahmen.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Das MP3 konnte nicht umbenannt werden.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Die Endung .mp3 bleibt erhalten.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Knackser entfernen</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>„%@“ kann jetzt eingeschaltet werden.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Zu viele Knackser für eine sichere Reparatur.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld Knackser gefunden</numerusform>
            <numerusform>%lld Knackser gefunden</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Finde kurze Knackser und Klicks und hör sie dir an, bevor du sie entfernst.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Nächster Knackser</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Keine Knackser gefunden.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Wiedergabe: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Knackser %1$lld bei %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Hör dir einen reparierten Knackser an, um die Reparatur einzuschalten.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Repariert</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Knackser suchen</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Angehalten: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Knackser-Reparatur</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Weitere Datei umwandeln</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Deine Originaldatei bleibt unverändert.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Dein MP3 ist fertig</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel bewerten</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Manche Systemtexte folgen der Sprache deines Geräts.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Wähle die Sprache von Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Dunkel mit warmen Akzenten.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Hell und ruhig.</translation>
    </message>
</context>
</TS>
