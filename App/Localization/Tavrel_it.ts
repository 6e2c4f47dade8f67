<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>I file possono essere M4A, AAC o WAV con uno o due canali, fino a 500 MB e quattro ore di durata.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Note open source</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel converte l’audio su questo dispositivo. Non invia registrazioni da nessuna parte e non raccoglie dati.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Le norme della tua regione ci chiedono di confermare che hai condiviso una fascia d’età prima di usare Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Verifica della fascia d’età</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Da audio a MP3, sul tuo dispositivo</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>La riduzione del rumore e il miglioramento della voce sono pensati per il parlato; la musica potrebbe risultare alterata.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Miglioramento della voce</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>La conversione è stata sospesa mentre Tavrel era in background. Riprenderà quando tornerai.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel continua a convertire mentre usi altre app.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Conversione in MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Scegli il tuo MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>La conversione è stata annullata.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Converti in MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Conversione in corso</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Eliminare questo MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Si può convertire solo audio mono o stereo.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Questa registrazione dura più di quattro ore.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Questo file non contiene audio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Impossibile scrivere l’MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Esiste già un file con questo nome.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Questo tipo di file non è supportato. Scegli un file M4A, AAC o WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Si è verificato un problema. Riprova.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Impossibile riprodurre l’audio.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Impossibile leggere l’audio di questo file.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Questo file supera i 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel non è riuscito a usare il suo spazio di archiviazione su questo dispositivo.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Con questa qualità l’MP3 potrebbe essere più grande dell’originale.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Dimensione stimata</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>L’MP3 è stato copiato.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Copia file</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Nessuna app è riuscita ad aprire l’MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Apri con…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>«%@» esiste già in quella posizione. Sostituirlo con questa copia?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Salva una copia…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Impossibile salvare la copia.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>La copia è stata salvata.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Salvataggio della copia…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Impossibile mostrare la cartella.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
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
Versione: %2$@
Sistema: %3$@
Lingua: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Feedback su %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Dicci cosa funziona e cosa no.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Non hai un’app di posta? Scrivi invece a questo indirizzo:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Il tuo messaggio arriva solo a noi. Allega una registrazione solo se vuoi.</translation>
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
        <translation>Originale</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>senza-rumore</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>senza-click</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>voce</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Cartella superiore</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Tieni Tavrel aperto finché la conversione non è terminata.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Mostra tutti</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Mostra tutti gli MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Ancora nessun MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>I file convertiti compariranno qui.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Fai clic destro su un MP3 o sul cestino accanto per rimuoverlo.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3 recenti</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Si ascolta ovunque</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Scegli una registrazione e ottieni un MP3 pulito in pochi secondi.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Trasforma una registrazione in MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Scegli audio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>I file condivisi restano su questo dispositivo.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Porta l’audio da altre app</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Preparazione dell’audio…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Registratori e gestori di file possono inviare audio a Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Trova la registrazione</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Apri la cartella o l’app in cui si trova il file audio.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Scegli «Apri con»</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Fai clic destro sul file e scegli «Apri con» (KDE) o «Open With…» (File di GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Scegli «Tavrel» o «Send to Tavrel»</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>«Tavrel» apre subito il file nell’app. «Send to Tavrel» ne conserva una copia, che Tavrel importa la prossima volta che apri Tavrel o ci torni.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Importare da altre app</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Impossibile eliminare l’audio. Riprova.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Le tue scelte</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Decidi tu quali file convertire, tenere, condividere o eliminare.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Domande sulla privacy? Scrivici.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Elimina tutto l’audio locale</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Vengono rimossi tutti i file importati e tutti gli MP3 che Tavrel conserva su questo dispositivo.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Eliminare tutto l’audio locale?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tutto l’audio locale è stato eliminato.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Informativa sulla privacy completa</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Le tue registrazioni vengono elaborate e archiviate solo su questo dispositivo.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>I dati di contatto non sono disponibili in questa versione.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Conservazione</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>I file restano finché non li elimini o non rimuovi l’app.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privacy e assistenza</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Ascolta l’originale</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Configurazione</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Tutto resta sul tuo dispositivo.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Compatta</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>File piccoli per il parlato.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Suono nitido e dettagliato per la musica.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Massima</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>La massima qualità MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Bitrate costante per la massima compatibilità.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Consigliata</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Un buon equilibrio per la maggior parte delle registrazioni.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Impossibile rinominare l’MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>L’estensione .mp3 viene mantenuta.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Ripara i click</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Ora puoi attivare «%@».</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Troppi click per una riparazione sicura.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld click trovato</numerusform>
            <numerusform>%lld click trovati</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Trova click e schiocchi brevi e ascoltali prima di ripararli.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Click successivo</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Nessun click trovato.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>In riproduzione: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Click %1$lld a %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Ascolta un click riparato per attivare la riparazione.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Riparato</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Cerca click</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Interrotto: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Riparazione dei click</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Modifica</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Converti un altro file</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Il file originale non è stato modificato.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Il tuo MP3 è pronto</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Verificato</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Valuta Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Alcuni testi di sistema seguono la lingua del dispositivo.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Scegli la lingua di Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Mezzanotte</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Scuro con tocchi caldi.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Chiaro e tranquillo.</translation>
    </message>
</context>
</TS>
