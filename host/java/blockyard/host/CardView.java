package blockyard.host;

/** A card that covers the game and swallows its input. Any thread may show or hide it. */
public interface CardView {
    /** The card has a close button, which takes it down and then runs {@code onClose}. */
    void show(String title, String text, Runnable onClose);

    void hide();
}
