<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Les fichiers peuvent être au format M4A, AAC ou WAV, avec un ou deux canaux, jusqu’à 500 Mo et quatre heures.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Avis relatifs aux logiciels libres</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel convertit votre audio sur cet appareil. Il n’envoie aucun enregistrement et ne collecte aucune donnée.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>La réglementation de votre région nous demande de confirmer que vous avez indiqué une tranche d’âge avant d’utiliser Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Vérification de votre tranche d’âge</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>De l’audio au MP3, sur votre appareil</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>La réduction du bruit et l’amélioration de la voix sont conçues pour la parole; la musique peut sembler altérée.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Amélioration de la voix</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>La conversion s’est interrompue pendant que Tavrel était en arrière-plan. Elle reprendra à votre retour.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel poursuit la conversion pendant que vous utilisez d’autres applications.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Conversion en MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Choisissez votre MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>La conversion a été annulée.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Convertir en MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Conversion en cours</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Supprimer ce MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Seul l’audio mono ou stéréo peut être converti.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Cet enregistrement dure plus de quatre heures.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Ce fichier ne contient aucun audio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Impossible d’écrire le MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Un fichier portant ce nom existe déjà.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Ce type de fichier n’est pas pris en charge. Choisissez un fichier M4A, AAC ou WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Une erreur s’est produite. Veuillez réessayer.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Impossible de lire l’audio.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Impossible de lire l’audio de ce fichier.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Ce fichier dépasse 500 Mo.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel n’a pas pu utiliser son espace de stockage sur cet appareil.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>À cette qualité, le MP3 pourrait être plus volumineux que l’original.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Taille estimée</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>Le MP3 a été copié.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Aucune application n’a pu ouvrir le MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Ouvrir avec…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>«&#xa0;%@&#xa0;» existe déjà à cet emplacement. Le remplacer par cette copie?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Impossible d’enregistrer la copie.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>La copie a été enregistrée.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Enregistrement de la copie…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Impossible d’afficher le dossier.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Copiée</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Envoyer des commentaires</translation>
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
Application&#xa0;: %1$@
Version&#xa0;: %2$@
Système&#xa0;: %3$@
Langue&#xa0;: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Commentaires sur %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Dites-nous ce qui fonctionne bien et ce qui fonctionne moins bien.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Pas d’application de courriel? Écrivez plutôt à cette adresse&#xa0;:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Votre message n’est envoyé qu’à nous. Ne joignez un enregistrement que si vous le souhaitez.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Commentaires</translation>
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
        <translation>débruité</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>sans-clics</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>voix</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Gardez Tavrel ouvert jusqu’à la fin de la conversion.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Tout afficher</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Afficher tous les MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Aucun MP3 pour le moment</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Vos fichiers convertis apparaîtront ici.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Faites un clic droit sur un MP3 ou cliquez sur la corbeille à côté pour le supprimer.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3 récents</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Se lit partout</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Choisissez un enregistrement et obtenez un MP3 propre en quelques secondes.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Transformez un enregistrement en MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Choisir un fichier audio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Les fichiers partagés restent sur cet appareil.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Importer l’audio d’autres applications</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Préparation de l’audio…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Les applications d’enregistrement et les gestionnaires de fichiers peuvent envoyer de l’audio à Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Trouvez l’enregistrement</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Ouvrez le dossier ou l’application où se trouve le fichier audio.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Choisissez «&#xa0;Ouvrir avec&#xa0;»</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Faites un clic droit sur le fichier et choisissez «&#xa0;Ouvrir avec&#xa0;» (KDE) ou «&#xa0;Ouvrir avec…&#xa0;» (Fichiers de GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Choisissez «&#xa0;Tavrel&#xa0;» ou «&#xa0;Send to Tavrel&#xa0;»</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>«&#xa0;Tavrel&#xa0;» ouvre tout de suite le fichier dans l’application. «&#xa0;Send to Tavrel&#xa0;» en garde une copie, que Tavrel importe la prochaine fois que vous ouvrez Tavrel ou que vous y revenez.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Importer depuis d’autres applications</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Impossible de supprimer l’audio. Veuillez réessayer.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Vos choix</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Vous décidez quels fichiers convertir, conserver, partager ou supprimer.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Nous contacter</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Des questions sur la confidentialité? Écrivez-nous.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Supprimer tout l’audio local</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Cette action supprime tous les fichiers importés et tous les MP3 que Tavrel conserve sur cet appareil.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Supprimer tout l’audio local?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tout l’audio local a été supprimé.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Politique de confidentialité complète</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Vos enregistrements sont traités et stockés uniquement sur cet appareil.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Les coordonnées ne sont pas disponibles dans cette version.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Conservation</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Les fichiers restent jusqu’à ce que vous les supprimiez ou que vous désinstalliez l’application.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Soutien</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Confidentialité et soutien</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Écouter l’original</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Configuration</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Résultat</translation>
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
        <translation>Position de lecture</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Tout reste sur votre appareil.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Compacte</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Petits fichiers pour la parole.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Un son clair et détaillé pour la musique.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maximale</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>La meilleure qualité MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Débit constant pour une compatibilité maximale.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Recommandée</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Un bon équilibre pour la plupart des enregistrements.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Impossible de renommer le MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>L’extension .mp3 est conservée.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Réparer les clics</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Vous pouvez maintenant activer « %@ ».</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Trop de clics pour une réparation sûre.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld clic trouvé</numerusform>
            <numerusform>%lld clics trouvés</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Repérez les clics et craquements brefs, et écoutez-les avant de les réparer.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Clic suivant</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Aucun clic trouvé.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Lecture : %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Clic %1$lld à %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Écoutez un clic réparé pour activer la réparation.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Réparé</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Rechercher les clics</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Arrêté : %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Réparation des clics</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Convertir un autre fichier</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Votre fichier original reste intact.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Votre MP3 est prêt</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Vérifié</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Noter Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Certains textes du système suivent la langue de votre appareil.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Choisissez la langue de Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Étape 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Minuit</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Sombre, avec des accents chauds.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Clair et apaisé.</translation>
    </message>
</context>
</TS>
