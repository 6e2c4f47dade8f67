<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Τα αρχεία μπορεί να είναι M4A, AAC ή WAV με ένα ή δύο κανάλια, έως 500 MB και τέσσερις ώρες.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Σημειώσεις ανοιχτού κώδικα</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Το Tavrel μετατρέπει τον ήχο σας σε αυτήν τη συσκευή. Δεν στέλνει ηχογραφήσεις πουθενά και δεν συλλέγει δεδομένα.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Οι κανόνες της περιοχής σας μάς ζητούν να επιβεβαιώσουμε ότι έχετε κοινοποιήσει ένα εύρος ηλικίας πριν χρησιμοποιήσετε το Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Έλεγχος εύρους ηλικίας</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Από ήχο σε MP3, στη συσκευή σας</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Μείωση θορύβου</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Η μείωση θορύβου και η βελτίωση φωνής είναι σχεδιασμένες για ομιλία· η μουσική μπορεί να ακούγεται αλλοιωμένη.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Βελτίωση φωνής</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Η μετατροπή διακόπηκε προσωρινά όσο το Tavrel ήταν στο παρασκήνιο. Συνεχίζεται όταν επιστρέψετε.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Το Tavrel συνεχίζει τη μετατροπή ενώ χρησιμοποιείτε άλλες εφαρμογές.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Μετατροπή σε MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Ρυθμίστε το MP3 σας</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Η μετατροπή ακυρώθηκε.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Μετατροπή σε MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Μετατροπή σε εξέλιξη</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Διαγραφή αυτού του MP3;</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Τέλος</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Μπορεί να μετατραπεί μόνο μονοφωνικός ή στερεοφωνικός ήχος.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Αυτή η ηχογράφηση διαρκεί πάνω από τέσσερις ώρες.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Αυτό το αρχείο δεν περιέχει ήχο.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Υπάρχει ήδη αρχείο με αυτό το όνομα.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Αυτός ο τύπος αρχείου δεν υποστηρίζεται. Επιλέξτε αρχείο M4A, AAC ή WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Κάτι πήγε στραβά. Δοκιμάστε ξανά.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Δεν ήταν δυνατή η αναπαραγωγή του ήχου.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του ήχου σε αυτό το αρχείο.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Αυτό το αρχείο είναι μεγαλύτερο από 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Το Tavrel δεν μπόρεσε να χρησιμοποιήσει τον χώρο αποθήκευσής του σε αυτήν τη συσκευή.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Κάτι πήγε στραβά</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Σε αυτήν την ποιότητα το MP3 μπορεί να είναι μεγαλύτερο από το πρωτότυπο.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Εκτιμώμενο μέγεθος</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>Το MP3 αντιγράφηκε.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Αντιγραφή αρχείου</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Καμία εφαρμογή δεν μπόρεσε να ανοίξει το MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Άνοιγμα με…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>Το «%@» υπάρχει ήδη εκεί. Αντικατάσταση με αυτό το αντίγραφο;</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Αποθήκευση αντιγράφου…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αντιγράφου.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Το αντίγραφο αποθηκεύτηκε.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Γίνεται αποθήκευση του αντιγράφου…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Δεν ήταν δυνατή η εμφάνιση του φακέλου.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Εμφάνιση στον φάκελο</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Αντιγράφηκε</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Αντιγραφή διεύθυνσης</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Αποστολή σχολίων</translation>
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
Εφαρμογή: %1$@
Έκδοση: %2$@
Σύστημα: %3$@
Γλώσσα: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Σχόλια για το %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Πείτε μας τι λειτουργεί και τι όχι.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Δεν έχετε εφαρμογή αλληλογραφίας; Γράψτε σε αυτήν τη διεύθυνση:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Το μήνυμά σας φτάνει μόνο σε εμάς. Επισυνάψτε ηχογράφηση μόνο αν το θέλετε.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Πρωτότυπο</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>αποθορυβοποιημένο</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>χωρίς-κλικ</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>φωνή</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Γονικός φάκελος</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Κρατήστε το Tavrel ανοιχτό μέχρι να ολοκληρωθεί η μετατροπή.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Όλα</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Όλα τα MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Δεν υπάρχουν ακόμη MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Τα αρχεία που μετατρέπετε θα εμφανίζονται εδώ.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Κάντε δεξί κλικ σε ένα MP3 ή πατήστε τον κάδο δίπλα του για να το αφαιρέσετε.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Πρόσφατα MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Παίζει παντού</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Επιλέξτε μια ηχογράφηση και πάρτε ένα καθαρό MP3 σε δευτερόλεπτα.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Μετατρέψτε μια ηχογράφηση σε MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Επιλογή ήχου</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Τα κοινόχρηστα αρχεία μένουν σε αυτήν τη συσκευή.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Φέρτε ήχο από άλλες εφαρμογές</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Προετοιμασία ήχου…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Εφαρμογές εγγραφής και διαχείρισης αρχείων μπορούν να στέλνουν ήχο στο Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Βρείτε την ηχογράφηση</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Ανοίξτε τον φάκελο ή την εφαρμογή όπου βρίσκεται το αρχείο ήχου.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Επιλέξτε «Άνοιγμα με»</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Κάντε δεξί κλικ στο αρχείο και επιλέξτε «Άνοιγμα με» (KDE) ή «Άνοιγμα με…» (Αρχεία του GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Επιλέξτε «Tavrel» ή «Send to Tavrel»</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>Το «Tavrel» ανοίγει αμέσως το αρχείο στην εφαρμογή. Το «Send to Tavrel» κρατά ένα αντίγραφο, και το Tavrel το εισάγει την επόμενη φορά που θα ανοίξετε το Tavrel ή θα επιστρέψετε σε αυτό.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Εισαγωγή από άλλες εφαρμογές</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή των αρχείων ήχου. Δοκιμάστε ξανά.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Οι επιλογές σας</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Εσείς αποφασίζετε ποια αρχεία θα μετατρέψετε, θα κρατήσετε, θα μοιραστείτε ή θα διαγράψετε.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Επικοινωνία</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Ερωτήσεις για το απόρρητο; Γράψτε μας.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Διαγραφή όλων των τοπικών αρχείων ήχου</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Αφαιρούνται όλα τα εισαγόμενα αρχεία και όλα τα MP3 που κρατά το Tavrel σε αυτήν τη συσκευή.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Διαγραφή όλων των τοπικών αρχείων ήχου;</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Όλα τα αρχεία ήχου διαγράφηκαν.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Ηλ. ταχυδρομείο</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Άδεια χρήσης</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Πλήρης πολιτική απορρήτου</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Οι ηχογραφήσεις σας επεξεργάζονται και αποθηκεύονται μόνο σε αυτήν τη συσκευή.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Τα στοιχεία επικοινωνίας δεν είναι διαθέσιμα σε αυτήν την έκδοση.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Απόρρητο</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Διατήρηση</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Τα αρχεία μένουν μέχρι να τα διαγράψετε ή να αφαιρέσετε την εφαρμογή.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Υποστήριξη</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Απόρρητο και υποστήριξη</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Ακρόαση</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Ακρόαση πρωτοτύπου</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Μετατροπή</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Θέση αναπαραγωγής</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Όλα μένουν στη συσκευή σας.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Συμπαγής</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Μικρά αρχεία για ομιλία.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Καθαρός, λεπτομερής ήχος για μουσική.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Μέγιστη</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Η υψηλότερη ποιότητα MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Σταθερός ρυθμός bit για τη μεγαλύτερη συμβατότητα.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Προτείνεται</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Τυπική</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Καλή ισορροπία για τις περισσότερες ηχογραφήσεις.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Δεν ήταν δυνατή η μετονομασία του MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Η επέκταση .mp3 διατηρείται.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Επιδιόρθωση κλικ</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Μπορείτε τώρα να ενεργοποιήσετε την επιλογή «%@».</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Πάρα πολλά κλικ για ασφαλή επιδιόρθωση.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Βρέθηκε %lld κλικ</numerusform>
            <numerusform>Βρέθηκαν %lld κλικ</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Βρείτε σύντομα κλικ και σκασίματα και ακούστε τα πριν τα επιδιορθώσετε.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Επόμενο κλικ</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Δεν βρέθηκαν κλικ.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Πρωτότυπο</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Αναπαραγωγή: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Κλικ %1$lld στα %2$@ δ</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Ακούστε ένα επιδιορθωμένο κλικ για να ενεργοποιήσετε την επιδιόρθωση.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Επιδιορθωμένο</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Εύρεση κλικ</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Διακοπή: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Επιδιόρθωση κλικ</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Νέα μετατροπή</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Το αρχικό σας αρχείο δεν άλλαξε.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Το MP3 σας είναι έτοιμο</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Επαληθεύτηκε</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Δοκιμή ξανά</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Βαθμολογήστε το Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Ορισμένα κείμενα του συστήματος ακολουθούν τη γλώσσα της συσκευής σας.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Επιλέξτε τη γλώσσα του Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Γλώσσα συστήματος</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Βήμα 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Μεσάνυχτα</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Σκούρο με ζεστές πινελιές.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Στούντιο</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Φωτεινό και ήρεμο.</translation>
    </message>
</context>
</TS>
