<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Els fitxers poden ser M4A, AAC o WAV amb un o dos canals, de fins a 500 MB i quatre hores de durada.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Avisos de codi obert</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel converteix l’àudio en aquest dispositiu. No envia cap enregistrament enlloc ni recull cap dada.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>La normativa de la teva regió ens demana confirmar que has compartit una franja d’edat abans que facis servir Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>S’està comprovant la teva franja d’edat</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>D’àudio a MP3, al teu dispositiu</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Reducció de soroll</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>La reducció de soroll i la millora de la veu estan pensades per a la parla; la música pot sonar alterada.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Millora de la veu</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>La conversió s’ha posat en pausa mentre Tavrel era en segon pla. Continuarà quan hi tornis.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel continua convertint mentre fas servir altres apps.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>S’està convertint a MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Tria el teu MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>S’ha cancel·lat la conversió.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Converteix a MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>S’està convertint</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Vols eliminar aquest MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fet</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Només es pot convertir àudio mono o estèreo.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Aquest enregistrament dura més de quatre hores.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Aquest fitxer no conté àudio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>No s’ha pogut escriure l’MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Ja hi ha un fitxer amb aquest nom.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Aquest tipus de fitxer no és compatible. Tria un fitxer M4A, AAC o WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Alguna cosa no ha anat bé. Torna-ho a provar.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>No s’ha pogut obrir el fitxer.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>No s’ha pogut reproduir l’àudio.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>No s’ha pogut llegir l’àudio d’aquest fitxer.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Aquest fitxer supera els 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel no ha pogut fer servir el seu emmagatzematge en aquest dispositiu.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Alguna cosa no ha anat bé</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Amb aquesta qualitat, l’MP3 podria ocupar més que l’original.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Mida estimada</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exporta</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>S’ha copiat l’MP3.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Copia el fitxer</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Cap app no ha pogut obrir l’MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Obre amb…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Substitueix</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>«%@» ja existeix en aquesta ubicació. Vols substituir-lo per aquesta còpia?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Desa una còpia…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>No s’ha pogut desar la còpia.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>S’ha desat la còpia.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>S’està desant la còpia…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>No s’ha pogut mostrar la carpeta.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Mostra a la carpeta</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Copiada</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Copia l’adreça</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Envia comentaris</translation>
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
Versió: %2$@
Sistema: %3$@
Idioma: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Comentaris sobre %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Explica’ns què funciona i què no.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>No tens cap app de correu? Escriu a aquesta adreça:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>El teu missatge només ens arriba a nosaltres. Adjunta un enregistrament només si vols.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Comentaris</translation>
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
        <translation>sense-soroll</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>sense-clics</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>veu</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Carpeta superior</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Mantén Tavrel obert fins que acabi la conversió.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Mostra-ho tot</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Mostra tots els MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Encara no hi ha cap MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Els fitxers convertits apareixeran aquí.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Fes clic dret en un MP3 o fes clic a la paperera del costat per eliminar-lo.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3 recents</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Es reprodueix a tot arreu</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Sortida</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Tria un enregistrament i obtén un MP3 net en pocs segons.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Converteix un enregistrament en MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Tria l’àudio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Els fitxers compartits es queden en aquest dispositiu.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Porta àudio d’altres apps</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>S’està preparant l’àudio…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Les gravadores i els gestors de fitxers poden enviar àudio a Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Troba l’enregistrament</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Obre la carpeta o l’app on hi ha el fitxer d’àudio.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Tria «Obre amb»</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Fes clic dret al fitxer i tria «Obre amb» (KDE) o «Obre amb…» (Fitxers del GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Tria «Tavrel» o «Send to Tavrel»</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>«Tavrel» obre el fitxer a l’app de seguida. «Send to Tavrel» en desa una còpia, i Tavrel la importa la propera vegada que obris Tavrel o hi tornis.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Importació des d’altres apps</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>No s’ha pogut eliminar l’àudio. Torna-ho a provar.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Les teves decisions</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Tu decideixes quins fitxers vols convertir, conservar, compartir o eliminar.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Contacte</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Tens preguntes sobre la privadesa? Escriu-nos.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Elimina tot l’àudio local</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>S’eliminaran tots els fitxers importats i tots els MP3 que Tavrel guarda en aquest dispositiu.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Vols eliminar tot l’àudio local?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>S’ha eliminat tot l’àudio local.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Correu electrònic</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Contracte de llicència</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Política de privadesa completa</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Els teus enregistraments només es processen i es desen en aquest dispositiu.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Les dades de contacte no estan disponibles en aquesta versió.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Privadesa</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Conservació</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Els fitxers es queden fins que els eliminis o desinstal·lis l’app.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Assistència</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privadesa i assistència</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Escolta</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Escolta l’original</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Opcions</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Conversió</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Posició de reproducció</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Velocitat de reproducció</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Tot es queda al teu dispositiu.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Compacta</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Fitxers petits per a la parla.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>So nítid i detallat per a música.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Màxima</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>La màxima qualitat MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Taxa de bits constant per a la màxima compatibilitat.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Recomanada</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Estàndard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Un bon equilibri per a la majoria d’enregistraments.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Qualitat</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>No s’ha pogut canviar el nom de l’MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Es manté l’extensió .mp3.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Canvia el nom</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Repara els clics</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Ara ja pots activar «%@».</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Hi ha massa clics per reparar-los amb seguretat.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>S’ha trobat %lld clic</numerusform>
            <numerusform>S’han trobat %lld clics</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Troba clics i espetecs breus i escolta’ls abans de reparar-los.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Clic següent</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>No s’ha trobat cap clic.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>S’està reproduint: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Clic %1$lld a %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Escolta un clic reparat per activar la reparació.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Reparat</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Cerca clics</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Aturat: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Reparació de clics</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Ajusta</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Converteix-ne un altre</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>El fitxer original no ha canviat.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>El teu MP3 és a punt</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Verificat</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Valora Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Aparença</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Alguns textos del sistema segueixen l’idioma del dispositiu.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tria l’idioma de Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Pas 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Mitjanit</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Fosc amb tocs càlids.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Estudi</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Clar i serè.</translation>
    </message>
</context>
</TS>
